#include "CsvImport.h"

#include "shared/AnsiText.h"
#include "shared/Characters.h"
#include "shared/LetterCase.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <algorithm>

namespace jurix {
namespace {

// 255 characters of UTF-8 take at most four bytes each, behind a byte-order mark; in
// Windows-1252 a character is a byte.
constexpr std::size_t Utf8LineBytes = 4 * LineCharacters + 3;
constexpr std::size_t AnsiLineBytes = LineCharacters;
constexpr std::size_t QualificationLookahead = 10;

// Takes the text before the first ";" (all of it when there is none) and removes it with the
// ";" from the line.
std::u16string_view takeField(std::u16string_view& line) {
    const std::size_t semicolon = line.find(u';');
    if (semicolon == std::u16string_view::npos) {
        line = {};
        return {};
    }
    const std::u16string_view field = line.substr(0, semicolon);
    line.remove_prefix(semicolon + 1);
    return field;
}

std::u16string qualificationOf(std::u16string_view field) {
    const std::u16string head = lowerCase(firstCharacters(field, QualificationLookahead));
    return std::u16string(head.find(u"ja") != std::u16string::npos ? Ja : Nein);
}

std::u16string genderOf(std::u16string_view field) {
    const char16_t first = field.empty() ? u' ' : field.front();
    switch (first) {
    case u'D':
    case u'd':
        return u"D";
    case u'W':
    case u'w':
        return u"W";
    default:
        return u"M";
    }
}

// The length in bytes of the first `count` characters of UTF-8 text (or of all of it), never
// ending inside a character: a character starts at every byte that does not continue one.
std::size_t firstCharactersLength(std::string_view bytes, std::size_t count) {
    std::size_t started = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80 && started++ == count) {
            return i;
        }
    }
    return bytes.size();
}

} // namespace

bool isUtf8Line(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) {
        ++i;
    }
    if (i == bytes.size()) {
        return false;
    }
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        Utf8Lead lead = utf8LeadOf(b);
        // A line counts as UTF-8 also where 0xED starts an encoded surrogate; the decoding
        // replaces it.
        if (b == 0xED) {
            lead.high = 0xBF;
        }
        const auto length = static_cast<std::size_t>(lead.length);
        // A unit cut off by the end of the line does not count either.
        if (length == 0 || i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto follower = static_cast<unsigned char>(bytes[i + k]);
            if (follower < (k == 1 ? lead.low : 0x80) || follower > (k == 1 ? lead.high : 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

bool isUtf8Text(std::string_view bytes) {
    LineReader reader(bytes);
    std::string line;
    bool utf8 = false;
    do {
        // The line's first 255 characters decide, as the second pass keeps them: cutting after
        // 255 bytes would split a character of a long UTF-8 line and take the file for
        // Windows-1252.
        reader.readLine(line, Utf8LineBytes);
        line.resize(firstCharactersLength(line, LineCharacters));
        utf8 = isUtf8Line(line);
    } while (!utf8 && !reader.atEnd());
    return utf8;
}

bool fillRowFromLine(std::u16string_view line, TableRow& row) {
    // A byte-order mark that begins a later line comes from a file joined to the end of another
    // ("copy a.csv+b.csv"): no character of the judge's name, as the one at the file's start is
    // not.
    std::u16string work(trimWithMarks(line));
    bool whole = true;
    if (work.empty() || work.back() != u';') {
        if (characterCount(work) < LineCharacters) {
            work += u';';
        } else {
            whole = false;
        }
    }
    std::u16string_view rest = work;
    for (int c = col::Familienname; c <= col::LizenzNr; ++c) {
        row[static_cast<std::size_t>(c)] = takeField(rest);
    }
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        row[static_cast<std::size_t>(c)] =
            rest.empty() ? std::u16string(Nein) : qualificationOf(takeField(rest));
    }
    // The rest of the line is not read: further fields are ignored.
    row[col::MWD] = genderOf(takeField(rest));
    return whole;
}

bool hasTextAfterElevenFields(std::u16string_view line) {
    std::u16string_view rest = trim(line);
    for (int field = 0; field < col::MWD; ++field) {
        const std::size_t semicolon = rest.find(u';');
        if (semicolon == std::u16string_view::npos) {
            return false;
        }
        rest.remove_prefix(semicolon + 1);
    }
    return std::any_of(rest.begin(), rest.end(), [](char16_t c) { return c > 32 && c != u';'; });
}

namespace {

// One line of a file read as UTF-8, decoded; malformed says whether bytes that are no UTF-8
// were replaced within the first 255 characters, the part the row keeps.
std::u16string decodeUtf8Line(std::string_view raw, bool firstLine, bool& malformed) {
    // Spreadsheet programs put a byte-order mark before "CSV UTF-8"; it is no character of the
    // first judge's name.
    if (firstLine) {
        raw = withoutByteOrderMark(raw);
    }
    std::size_t firstReplaced = std::u16string::npos;
    std::u16string wide = decodeUtf8(raw, &firstReplaced);
    malformed = firstReplaced < firstCharacters(wide, LineCharacters).size();
    return wide;
}

// The second pass: the lines, each decoded from the file's encoding and cut to 255 characters,
// into rows. Every letter stays as the file writes it.
void readRows(std::string_view bytes, bool utf8, JudgeFileContent& content) {
    ImportReport& report = content.report;
    LineReader reader(bytes);
    std::string raw;
    bool firstLine = true;
    do {
        const bool whole = reader.readLine(raw, utf8 ? Utf8LineBytes : AnsiLineBytes);
        bool malformed = false;
        const std::u16string wide =
            utf8 ? decodeUtf8Line(raw, firstLine, malformed) : fromAnsi(raw);
        const std::u16string_view line = firstCharacters(wide, LineCharacters);
        const bool cut = !whole || line.size() < wide.size();
        firstLine = false;

        TableRow& row = content.rows.emplace_back();
        const int number = static_cast<int>(content.rows.size());
        if (!fillRowFromLine(line, row) || cut) {
            report.cutRows.push_back(number);
        }
        if (malformed) {
            report.malformedRows.push_back(number);
        }
        if (hasTextAfterElevenFields(line)) {
            report.extraFieldRows.push_back(number);
        }
    } while (!reader.atEnd());
}

} // namespace

JudgeFileContent readCsvBytes(std::string_view bytes, std::exception_ptr failure) {
    if (failure) {
        // The lines read whole before the failure, as reading line by line would have taken
        // them; the one it broke off in is not.
        const std::size_t lastFeed = bytes.rfind('\n');
        bytes = bytes.substr(0, lastFeed == std::string_view::npos ? 0 : lastFeed + 1);
    }
    JudgeFileContent content;
    if (!failure || !bytes.empty()) {
        try {
            readRows(bytes, isUtf8Text(bytes), content);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    content.failure = failure;
    return content;
}

} // namespace jurix
