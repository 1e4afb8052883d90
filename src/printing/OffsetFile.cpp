#include "printing/OffsetFile.h"

#include "shared/AnsiText.h"
#include "shared/FileError.h"
#include "shared/FilePath.h"
#include "shared/Trim.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace jurix {

namespace {

constexpr long RecordSize = static_cast<long>(TDruckerEintrag::Groesse);

int lastError() {
    return errno != 0 ? errno : EIO;
}

// A file of fixed records, open for one operation. Every call is checked.
class RecordFile {
public:
    RecordFile(const std::string& path, const char* mode) : m_path(path) {
        errno = 0;
        m_file = openFile(path, mode);
        if (m_file == nullptr) {
            throw FileError(lastError(), m_path);
        }
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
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
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() ||
            std::fflush(m_file) != 0) {
            fail();
        }
    }

    void close() {
        std::FILE* file = m_file;
        m_file = nullptr;
        errno = 0;
        if (std::fclose(file) != 0) {
            throw FileError(lastError(), m_path);
        }
    }

private:
    void seekTo(long offset, int origin) {
        errno = 0;
        if (std::fseek(m_file, offset, origin) != 0) {
            fail();
        }
    }

    [[noreturn]] void fail() { throw FileError(lastError(), m_path); }

    std::string m_path;
    std::FILE* m_file = nullptr;
};

// Stored names lose leading and trailing blanks, and only blanks, before they are compared.
std::string stripBlanks(const std::string& name) {
    const std::size_t begin = name.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t end = name.find_last_not_of(' ');
    return name.substr(begin, end - begin + 1);
}

constexpr std::string_view MeldungVersatzBegrenzt =
    "Versatz außerhalb des Bereichs, begrenzt auf horizontal %1 mm, vertikal %2 mm\n"
    "(gespeichert: horizontal %3 mm, vertikal %4 mm).";

std::int16_t begrenzt(std::int16_t versatz) {
    return std::clamp<std::int16_t>(versatz, -OffsetLimit, OffsetLimit);
}

void ersetze(std::string& text, std::string_view platzhalter, int wert) {
    text.replace(text.find(platzhalter), platzhalter.size(), std::to_string(wert));
}

} // namespace

std::string clampOffsets(TDruckerEintrag& eintrag) {
    const TDruckerEintrag gespeichert = eintrag;
    eintrag.VersatzHorizontal = begrenzt(eintrag.VersatzHorizontal);
    eintrag.VersatzVertikal = begrenzt(eintrag.VersatzVertikal);
    if (eintrag == gespeichert) {
        return {};
    }
    // The vertical offset as the dialog shows it: positive moves the print up.
    std::string text(MeldungVersatzBegrenzt);
    ersetze(text, "%1", eintrag.VersatzHorizontal);
    ersetze(text, "%2", -eintrag.VersatzVertikal);
    ersetze(text, "%3", gespeichert.VersatzHorizontal);
    ersetze(text, "%4", -gespeichert.VersatzVertikal);
    return text;
}

std::string offsetKey(std::u16string_view druckerName) {
    std::string key = toAnsi(trim(druckerName), TDruckerEintrag::NameLaenge);
    const std::size_t end = key.find_last_not_of(' ');
    key.resize(end == std::string::npos ? 0 : end + 1);
    return key;
}

void ensureOffsetFile(const std::string& pfad) {
    std::error_code error;
    if (std::filesystem::exists(pathFromUtf8(pfad), error)) {
        return;
    }
    RecordFile file(pfad, "wb");
    file.write(0, packRecord(placeholderRecord()));
    file.close();
}

std::optional<FoundPrinter> findPrinter(std::u16string_view druckerName, const std::string& pfad) {
    const std::string key = offsetKey(druckerName);
    RecordFile file(pfad, "r+b");
    std::optional<FoundPrinter> found;
    // The count is taken again on every pass, as the file may only grow.
    for (long n = 0; n < file.recordCount(); ++n) {
        TDruckerEintrag eintrag = unpackRecord(file.read(n));
        eintrag.Name = stripBlanks(eintrag.Name);
        if (eintrag.Name == key) {
            found = FoundPrinter{std::move(eintrag), static_cast<int>(n)};
            break;
        }
    }
    file.close();
    return found;
}

void appendPrinter(std::u16string_view druckerName, std::int16_t versatzHorizontal,
                   std::int16_t versatzVertikal, const std::string& pfad) {
    RecordFile file(pfad, "r+b");
    const long count = file.recordCount();
    TDruckerEintrag eintrag;
    eintrag.Nummer = static_cast<std::int16_t>(count);
    eintrag.Name = offsetKey(druckerName);
    eintrag.VersatzHorizontal = versatzHorizontal;
    eintrag.VersatzVertikal = versatzVertikal;
    file.write(count, packRecord(eintrag));
    file.close();
}

void rewritePrinter(const FoundPrinter& fund, std::int16_t versatzHorizontal,
                    std::int16_t versatzVertikal, const std::string& pfad) {
    RecordFile file(pfad, "r+b");
    TDruckerEintrag eintrag = fund.record;
    eintrag.Nummer = static_cast<std::int16_t>(fund.position);
    eintrag.VersatzHorizontal = versatzHorizontal;
    eintrag.VersatzVertikal = versatzVertikal;
    file.write(fund.position, packRecord(eintrag));
    file.close();
}

} // namespace jurix
