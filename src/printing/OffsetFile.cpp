/*
 * Reads and writes the offset file as an array of fixed-size records through a small stdio wrapper
 * that turns each failing call into a FileError for the path. Each public operation opens its own
 * RecordFile, seeks to record index times record size and closes explicitly, so a failing close is
 * reported rather than lost in the destructor. Printers are matched by a key built the way a name
 * is stored, compared against stored names stripped of blanks. clampOffsets keeps offsets read
 * back within the dialog's range and words a warning.
 */
#include "printing/OffsetFile.h"

#include "shared/AnsiText.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace jurix {

namespace {

constexpr long RecordSize = static_cast<long>(TDruckerEintrag::Size);

// A file of fixed records, open for one operation. Every call is checked.
class RecordFile {
public:
    RecordFile(const std::string& path, const char* mode) : m_path(path) {
        // errno is cleared before every checked call so that the error reported comes from that
        // call and not from an earlier one.
        errno = 0;
        m_file = openFile(path, mode);
        if (m_file == nullptr) {
            throw FileError::fromErrno(m_path);
        }
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    // Closes unchecked only when close() was not reached, for example when an exception left the
    // operation early.
    ~RecordFile() {
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }

    // Whole records only; a trailing fragment does not count.
    long recordCount() {
        seekTo(0, SEEK_END);
        errno = 0;
        const long size = std::ftell(m_file);
        if (size < 0) {
            fail();
        }
        // Integer division drops a trailing fragment: a file of 120 bytes holds 2 records (114
        // bytes), and its last 6 bytes are ignored.
        return size / RecordSize;
    }

    PackedRecord read(long position) {
        seekTo(position * RecordSize, SEEK_SET);
        PackedRecord bytes{};
        errno = 0;
        if (std::fread(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
            fail();
        }
        return bytes;
    }

    void write(long position, const PackedRecord& bytes) {
        seekTo(position * RecordSize, SEEK_SET);
        errno = 0;
        // Flushing after each write makes a buffered write error surface here, at the record it
        // belongs to, rather than later.
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() ||
            std::fflush(m_file) != 0) {
            fail();
        }
    }

    void close() {
        // The member is cleared before fclose, so the destructor does not close the stream a
        // second time even when this close fails.
        std::FILE* file = m_file;
        m_file = nullptr;
        errno = 0;
        if (std::fclose(file) != 0) {
            throw FileError::fromErrno(m_path);
        }
    }

private:
    void seekTo(long offset, int origin) {
        errno = 0;
        if (std::fseek(m_file, offset, origin) != 0) {
            fail();
        }
    }

    [[noreturn]] void fail() { throw FileError::fromErrno(m_path); }

    std::string m_path;
    std::FILE* m_file = nullptr;
};

// Stored names lose leading and trailing blanks, and only blanks, before they are compared.
std::string stripBlanks(const std::string& name) {
    // Only the blank character counts: "  Laser 1  " becomes "Laser 1", and a name made only of
    // blanks becomes empty.
    const std::size_t begin = name.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t end = name.find_last_not_of(' ');
    return name.substr(begin, end - begin + 1);
}

constexpr std::string_view MessageOffsetsClamped =
    "Versatz außerhalb des Bereichs, begrenzt auf horizontal %1 mm, vertikal %2 mm\n"
    "(gespeichert: horizontal %3 mm, vertikal %4 mm).";

std::int16_t clamped(std::int16_t offset) {
    // Values outside ±30 are pulled to the nearer limit: 45 becomes 30, -32768 becomes -30.
    return std::clamp<std::int16_t>(offset, -OffsetLimit, OffsetLimit);
}

} // namespace

std::string clampOffsets(TDruckerEintrag& record) {
    const TDruckerEintrag stored = record;
    record.VersatzHorizontal = clamped(record.VersatzHorizontal);
    record.VersatzVertikal = clamped(record.VersatzVertikal);
    // When neither offset changed, the empty string tells the caller there is nothing to warn
    // about.
    if (record == stored) {
        return {};
    }
    // The vertical offset as the dialog shows it: positive moves the print up.
    return filledIn(MessageOffsetsClamped, {std::to_string(record.VersatzHorizontal),
                                            std::to_string(-record.VersatzVertikal),
                                            std::to_string(stored.VersatzHorizontal),
                                            std::to_string(-stored.VersatzVertikal)});
}

std::string offsetKey(std::u16string_view printerName) {
    std::string key = toAnsi(trim(printerName), TDruckerEintrag::NameLength);
    const std::size_t end = key.find_last_not_of(' ');
    key.resize(end == std::string::npos ? 0 : end + 1);
    return key;
}

void ensureOffsetFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; an existing file is left exactly as it is.
    if (std::filesystem::exists(pathFromUtf8(path), error)) {
        return;
    }
    // Mode "wb" creates the file, here holding only the placeholder record.
    RecordFile file(path, "wb");
    file.write(0, packRecord(placeholderRecord()));
    file.close();
}

std::optional<FoundPrinter> findPrinter(std::u16string_view printerName, const std::string& path) {
    const std::string key = offsetKey(printerName);
    // Mode "r+b" requires the file to exist already, so ensureOffsetFile has to run first;
    // otherwise the open raises FileError.
    RecordFile file(path, "r+b");
    std::optional<FoundPrinter> found;
    // The count is taken again on every pass, as the file may only grow.
    for (long n = 0; n < file.recordCount(); ++n) {
        TDruckerEintrag record = unpackRecord(file.read(n));
        record.Name = stripBlanks(record.Name);
        // The first match ends the search; later records with the same name are never reached.
        if (record.Name == key) {
            // The position is the loop index, not the stored number, which may be damaged.
            found = FoundPrinter{std::move(record), static_cast<int>(n)};
            break;
        }
    }
    file.close();
    return found;
}

void appendPrinter(std::u16string_view printerName, std::int16_t horizontal, std::int16_t vertical,
                   const std::string& path) {
    RecordFile file(path, "r+b");
    // The count is taken before writing, so the new record's number equals its index, and its
    // bytes start at count × 57, over any trailing fragment.
    const long count = file.recordCount();
    TDruckerEintrag record;
    record.Nummer = static_cast<std::int16_t>(count);
    record.Name = offsetKey(printerName);
    record.VersatzHorizontal = horizontal;
    record.VersatzVertikal = vertical;
    file.write(count, packRecord(record));
    file.close();
}

void rewritePrinter(const FoundPrinter& found, std::int16_t horizontal, std::int16_t vertical,
                    const std::string& path) {
    RecordFile file(path, "r+b");
    TDruckerEintrag record = found.record;
    // Setting the number to the found position repairs a damaged number on rewrite.
    record.Nummer = static_cast<std::int16_t>(found.position);
    record.VersatzHorizontal = horizontal;
    record.VersatzVertikal = vertical;
    file.write(found.position, packRecord(record));
    file.close();
}

} // namespace jurix
