#include "Journal.h"

#include "JournalFormat.h"

#include "platform/AppendFile.h"
#include "report/CsvCell.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace jurix {

namespace {

using journal::Columns;
using journal::TornMark;

std::string lineOf(std::span<const std::u16string> cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += ';';
        }
        line += encodeCsvCell(cells[i]);
    }
    line += '\n';
    return line;
}

std::u16string ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

std::string changeLine(const SessionChange& change) {
    std::array<std::u16string, Columns.size()> cells;
    cells[0] = ascii(change.time);
    cells[1] = numberText(change.session.number);
    cells[2] = change.session.date;
    cells[3] = change.session.name;
    cells[11] = journal::SessionChangeWay;
    cells[12] = change.before;
    return lineOf(cells);
}

FileForReading openForReading(const std::string& path) {
    errno = 0;
    FileForReading file(openFile(path, "rb"));
    if (!file && errno != ENOENT) {
        throw FileError::fromErrno(path);
    }
    return file;
}

struct FileEnd {
    long size = 0;
    // The last line has no line end.
    bool torn = false;
};

// How the file ends, so that an append starts a line of its own.
FileEnd fileEndOf(const std::string& path) {
    const FileForReading file = openForReading(path);
    if (!file) {
        return {};
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        throw FileError::fromErrno(path);
    }
    FileEnd end;
    end.size = std::ftell(file.get());
    if (end.size <= 0) {
        return {};
    }
    if (std::fseek(file.get(), -1, SEEK_END) != 0) {
        throw FileError::fromErrno(path);
    }
    const int last = std::fgetc(file.get());
    if (last == EOF) {
        throw FileError::fromErrno(path);
    }
    end.torn = last != '\n';
    return end;
}

// Whether the file has a whole line that a failed write did not leave: the header, the first
// line any journal gets. A file of nothing but such remains still needs one.
bool hasHeaderLine(const std::string& path) {
    const FileForReading file = openForReading(path);
    if (!file) {
        return false;
    }
    std::string line;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        std::string_view text = line;
        text = withoutByteOrderMark(text);
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (!text.empty() && !text.starts_with(TornMark) && !text.ends_with(TornMark)) {
            return true;
        }
        line.clear();
    }
    if (std::ferror(file.get()) != 0) {
        throw FileError::fromErrno(path);
    }
    return false;
}

} // namespace

std::string journal::entryLine(const JournalEntry& entry) {
    const JudgeFields& judge = entry.judge;
    const std::array<std::u16string, Columns.size()> cells = {
        ascii(entry.time),  numberText(entry.session.number),
        entry.session.date, entry.session.name,
        judge.familienname, judge.vorname,
        judge.verein,       judge.lizenzNr,
        judge.vereinsId,    judge.qualifications,
        judge.mwd,          std::u16string(wayName(entry.way)),
        entry.arrived,
    };
    return lineOf(cells);
}

std::string journal::headerLine() {
    const std::vector<std::u16string> cells(Columns.begin(), Columns.end());
    return lineOf(cells);
}

JournalWriter::JournalWriter(std::string path) : JournalWriter(std::move(path), appendAndSync) {}

JournalWriter::JournalWriter(std::string path, Append append)
    : m_path(std::move(path)), m_append(std::move(append)) {}

void JournalWriter::append(const JournalEntry& entry) {
    appendLine(journal::entryLine(entry));
}

void JournalWriter::append(const SessionChange& change) {
    appendLine(changeLine(change));
}

void JournalWriter::appendLine(const std::string& line) {
    const FileEnd end = fileEndOf(m_path);
    std::string bytes;
    if (end.torn || m_voidLastLine) {
        // After a cut-off line the mark ends it; after a whole line whose write failed it stands
        // on a line of its own. Either way no reader counts that line, and a line end alone
        // would have made a cut-off record whole.
        bytes += TornMark;
        bytes += '\n';
    }
    if (!m_hasHeader) {
        m_hasHeader = end.size > 0 && hasHeaderLine(m_path);
    }
    if (!m_hasHeader) {
        bytes += journal::headerLine();
    }
    bytes += line;
    try {
        m_append(m_path, bytes);
    } catch (const FileError&) {
        // What reached the file decides what the next append must mark. A size that cannot be
        // read leaves it as it was: better a line counted that was refused than one lost that
        // was confirmed.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(pathFromUtf8(m_path), error);
        if (!error) {
            const std::uintmax_t before = static_cast<std::uintmax_t>(end.size);
            const std::uintmax_t landed = size > before ? size - before : 0;
            if (landed >= bytes.size()) {
                m_voidLastLine = true;
            } else if (landed > 0) {
                // A cut-off line, which the next append marks as it finds it.
                m_voidLastLine = false;
            }
        }
        m_hasHeader = false;
        throw;
    }
    m_voidLastLine = false;
    m_hasHeader = true;
}

} // namespace jurix
