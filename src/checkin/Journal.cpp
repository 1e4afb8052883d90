#include "Journal.h"

#include "CsvCell.h"
#include "JournalTime.h"

#include "platform/AppendFile.h"
#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

namespace jurix {

namespace {

constexpr std::string_view JournalSuffix = ".anwesenheit.csv";

// The journal's columns, in their order. The header line names them so that a spreadsheet shows
// what each column holds.
constexpr std::array<std::u16string_view, 13> JournalColumns = {
    u"Zeit",    u"Abschnitt", u"Datum",     u"Abschnittsname", u"Familienname",
    u"Vorname", u"Verein",    u"Lizenz-Nr", u"Vereins-ID",     u"Qualifikationen",
    u"MWD",     u"Art",       u"Gescannt"};

constexpr std::array<CheckInWay, 4> Ways = {CheckInWay::Scan, CheckInWay::Hand,
                                            CheckInWay::Aufgenommen, CheckInWay::Zurueckgenommen};

constexpr std::u16string_view WarningStart = u"Im Anwesenheitsjournal ";
constexpr std::u16string_view WarningSkipped =
    u" wurden Zeilen übergangen, die nicht gelesen werden konnten: ";
constexpr std::u16string_view WarningLine = u"Zeile ";
constexpr std::u16string_view WarningTorn =
    u"\nDie letzte Zeile ist unvollständig, wohl weil das Programm beim Schreiben beendet "
    u"wurde. Diese Anmeldung zählt nicht.";

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int lastError() {
    return errno != 0 ? errno : EIO;
}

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

std::string headerLine() {
    std::vector<std::u16string> cells(JournalColumns.begin(), JournalColumns.end());
    return lineOf(cells);
}

std::u16string ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

std::string narrow(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c > 0x7F) {
            return {};
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string entryLine(const JournalEntry& entry) {
    const JudgeFields& judge = entry.judge;
    const std::array<std::u16string, JournalColumns.size()> cells = {
        ascii(entry.time),  ascii(std::to_string(entry.session.number)),
        entry.session.date, entry.session.name,
        judge.familienname, judge.vorname,
        judge.verein,       judge.lizenzNr,
        judge.vereinsId,    judge.qualifikationen,
        judge.mwd,          std::u16string(wayName(entry.way)),
        entry.arrived,
    };
    return lineOf(cells);
}

std::optional<CheckInWay> wayOf(std::u16string_view name) {
    for (const CheckInWay way : Ways) {
        if (wayName(way) == name) {
            return way;
        }
    }
    return std::nullopt;
}

std::optional<int> sessionNumberOf(std::u16string_view text) {
    const std::string digits = narrow(text);
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [next, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || error != std::errc() || next != end || number < 0) {
        return std::nullopt;
    }
    return number;
}

bool isHeader(const std::vector<std::u16string>& cells) {
    return std::equal(cells.begin(), cells.end(), JournalColumns.begin(), JournalColumns.end());
}

// What one line holds; nothing when it is not a journal line.
std::optional<JournalEntry> entryOf(std::vector<std::u16string>& cells) {
    if (cells.size() != JournalColumns.size()) {
        return std::nullopt;
    }
    JournalEntry entry;
    entry.time = narrow(cells[0]);
    const std::optional<int> number = sessionNumberOf(cells[1]);
    const std::optional<CheckInWay> way = wayOf(cells[11]);
    if (!utcSecondsOf(entry.time) || !number || !way) {
        return std::nullopt;
    }
    entry.session.number = *number;
    // The cells are the line's own: their texts move into the entry.
    entry.session.date = std::move(cells[2]);
    entry.session.name = std::move(cells[3]);
    entry.judge = JudgeFields{std::move(cells[4]), std::move(cells[5]), std::move(cells[6]),
                              std::move(cells[7]), std::move(cells[8]), std::move(cells[9]),
                              std::move(cells[10])};
    entry.way = *way;
    entry.arrived = std::move(cells[12]);
    return entry;
}

enum class FileEnd { Empty, Newline, Torn };

// How the file ends, so that an append starts a line of its own and a new file gets its header.
FileEnd fileEndOf(const std::string& path) {
    errno = 0;
    const File file(openFile(path, "rb"));
    if (!file) {
        if (errno == ENOENT) {
            return FileEnd::Empty;
        }
        throw FileError(lastError(), path);
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        throw FileError(lastError(), path);
    }
    if (std::ftell(file.get()) <= 0) {
        return FileEnd::Empty;
    }
    if (std::fseek(file.get(), -1, SEEK_END) != 0) {
        throw FileError(lastError(), path);
    }
    const int last = std::fgetc(file.get());
    if (last == EOF) {
        throw FileError(lastError(), path);
    }
    return last == '\n' ? FileEnd::Newline : FileEnd::Torn;
}

} // namespace

std::u16string_view wayName(CheckInWay way) {
    switch (way) {
    case CheckInWay::Scan:
        return u"Scan";
    case CheckInWay::Hand:
        return u"Hand";
    case CheckInWay::Aufgenommen:
        return u"Aufgenommen";
    case CheckInWay::Zurueckgenommen:
        return u"Zurückgenommen";
    }
    return u"";
}

std::string journalPathFor(const std::string& listPath) {
    return listPath + std::string(JournalSuffix);
}

JournalContents readJournal(const std::string& path) {
    LocalTextFiles files;
    const std::string bytes = readIfExists(files, path).value_or(std::string());
    std::string_view content = bytes;
    if (content.starts_with(ByteOrderMark)) {
        content.remove_prefix(ByteOrderMark.size());
    }
    JournalContents contents;
    contents.entries.reserve(
        static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')));
    int lineNumber = 0;
    while (!content.empty()) {
        ++lineNumber;
        const std::size_t end = content.find('\n');
        if (end == std::string_view::npos) {
            // A crash while writing: the record may be cut anywhere, so it does not count.
            contents.unreadableLines.push_back(lineNumber);
            contents.lastLineTorn = true;
            break;
        }
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end + 1);
        // Line ends CR LF after a spreadsheet saved the file; a carriage return in a cell is
        // always escaped.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        auto cells = decodeCsvLine(line);
        if (cells && isHeader(*cells)) {
            continue;
        }
        std::optional<JournalEntry> entry = cells ? entryOf(*cells) : std::nullopt;
        if (entry) {
            contents.entries.push_back(std::move(*entry));
        } else {
            contents.unreadableLines.push_back(lineNumber);
        }
    }
    return contents;
}

std::u16string journalWarning(const JournalContents& contents, const std::string& path) {
    if (contents.unreadableLines.empty()) {
        return {};
    }
    std::u16string text(WarningStart);
    text += decodeUtf8(path);
    text += WarningSkipped;
    for (std::size_t i = 0; i < contents.unreadableLines.size(); ++i) {
        text += i == 0 ? std::u16string(WarningLine) : u", ";
        text += ascii(std::to_string(contents.unreadableLines[i]));
    }
    text += u'.';
    if (contents.lastLineTorn) {
        text += WarningTorn;
    }
    return text;
}

JournalWriter::JournalWriter(std::string path) : m_path(std::move(path)) {}

void JournalWriter::append(const JournalEntry& entry) {
    std::string bytes;
    switch (fileEndOf(m_path)) {
    case FileEnd::Empty:
        bytes = headerLine();
        break;
    case FileEnd::Torn:
        // The fragment of a crash keeps its own line, and stays unreadable, instead of
        // spoiling this record.
        bytes = "\n";
        break;
    case FileEnd::Newline:
        break;
    }
    bytes += entryLine(entry);
    appendAndSync(m_path, bytes);
}

} // namespace jurix
