/*
 * Splits a DSV file's bytes into elements, one per line. DsvLines strips a byte order mark and
 * decides once, for the whole text, whether it is strict UTF-8; otherwise every line is decoded as
 * Windows-1252. Each line then goes to dsvElementOf, which drops comments, trims the line and
 * splits the name from its ";"-separated values. readDsvFormat must take the first element of a
 * fresh DsvLines and refuses the file unless it is a FORMAT element of a known list type. While
 * reading, next() counts the whole lines read so far, for the report of where a file breaks off.
 */
#include "DsvLines.h"

#include "JudgeQualifications.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/AnsiText.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

namespace jurix {
namespace {

// Longer list types are cut in the message, so a stray file does not fill the screen.
constexpr std::size_t ShownListTypeLength = 40;

constexpr char NoDsvFile[] = "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\".";
constexpr char UnknownListType[] = "Die DSV-Datei hat die unbekannte Listenart \"%1\".";

constexpr DsvKnownListType ListTypes[] = {
    {u"WETTKAMPFDEFINITIONSLISTE", "Wettkampfdefinitionsliste", DsvListType::Definitions},
    {u"VEREINSMELDELISTE", "Vereinsmeldeliste", DsvListType::Entries},
    {u"WETTKAMPFERGEBNISLISTE", "Wettkampfergebnisliste", DsvListType::Results},
    {u"VEREINSERGEBNISLISTE", "Vereinsergebnisliste", DsvListType::Results},
};

// Strict UTF-8: what the decoder would take without a single replacement.
bool isWellFormedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int followers = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            followers = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            followers = 2;
            // The narrowed ranges shut out overlong forms and surrogates: E0 9F 80 and ED A0 80
            // both fail, because 9F is below A0 and A0 is above 9F.
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            followers = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The check is true when fewer than `followers` bytes remain after the lead byte: "E2 82"
        // at the text's end leaves 2 bytes from i for 2 followers, so it fails.
        if (bytes.size() - i <= static_cast<std::size_t>(followers)) {
            return false;
        }
        for (int k = 1; k <= followers; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            // Only the first follower has the narrowed range; later ones must lie in 0x80 to 0xBF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += static_cast<std::size_t>(followers) + 1;
    }
    return true;
}

// Comments run from "(*" to the next "*)" on the same line, or to the line's end.
std::u16string withoutComments(std::u16string_view line) {
    std::u16string kept;
    for (;;) {
        const std::size_t open = line.find(u"(*");
        // With no "(*" left, `open` is npos and substr keeps the whole remainder.
        kept += line.substr(0, open);
        if (open == std::u16string_view::npos) {
            return kept;
        }
        const std::size_t close = line.find(u"*)", open + 2);
        // An unclosed comment drops the rest of the line.
        if (close == std::u16string_view::npos) {
            return kept;
        }
        // The search goes on after "*)", so "a(*x*)b(*y*)c" keeps "abc".
        line.remove_prefix(close + 2);
    }
}

// Each value ends with ";"; a line that leaves out the last ";" still ends its last value.
void readValues(std::u16string_view text, DsvElement& element) {
    while (!text.empty()) {
        const std::size_t end = text.find(u';');
        // Values past KeptValues are counted but not stored.
        if (element.valueCount < DsvElement::KeptValues) {
            // "a;;b;" gives "a", "" and "b", three values; "a;b" without the closing ";" gives the
            // same two values as "a;b;".
            element.values[element.valueCount] = text.substr(0, end);
        }
        ++element.valueCount;
        if (end == std::u16string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        // Blanks after the last ";" are no further value.
        if (trim(text).empty()) {
            break;
        }
    }
}

std::string utf8Of(std::u16string_view text) {
    std::string out;
    appendUtf8(text, out);
    return out;
}

} // namespace

// Only the end mark stands without a colon; any other such line becomes an element nobody
// knows.
bool dsvElementOf(std::u16string_view rawLine, DsvElement& element) {
    // Comments are removed before trimming, so a line holding only comments reads as blank.
    const std::u16string line = withoutComments(rawLine);
    const std::u16string_view text = trim(line);
    if (text.empty()) {
        return false;
    }
    // The element is reused from call to call; resetting the count hides the old values, which
    // value() gates by valueCount.
    element.valueCount = 0;
    const std::size_t colon = text.find(u':');
    // Without a colon, substr takes the whole text as the name, as with "DATEIENDE".
    element.name = normalisedCode(text.substr(0, colon));
    if (colon != std::u16string_view::npos) {
        readValues(text.substr(colon + 1), element);
    }
    return true;
}

DsvLines::DsvLines(std::string_view bytes) : m_rest(bytes) {
    m_rest = withoutByteOrderMark(m_rest);
    // One invalid byte anywhere makes every line read as Windows-1252.
    m_utf8 = isWellFormedUtf8(m_rest);
}

bool DsvLines::next(DsvElement& element) {
    while (!m_rest.empty()) {
        const std::size_t feed = m_rest.find('\n');
        const std::string_view line = m_rest.substr(0, feed);
        m_rest.remove_prefix(feed == std::string_view::npos ? m_rest.size() : feed + 1);
        if (!dsvElementOf(m_utf8 ? decodeUtf8(line) : fromAnsi(line), element)) {
            // Blank lines count as whole lines too, except a last one without a line feed.
            m_wholeLines += feed == std::string_view::npos ? 0 : 1;
            continue;
        }
        // A final line without a line feed counts only as the end mark; any other element there
        // sets brokenLine, is not counted and ends the reading.
        if (feed == std::string_view::npos && element.name != DsvEndElement) {
            m_brokenLine = true;
            return false;
        }
        ++m_wholeLines;
        return true;
    }
    return false;
}

DsvFormat readDsvFormat(DsvLines& lines) {
    DsvElement element;
    if (!lines.next(element) || element.name != DsvFormatElement) {
        throw JudgeFileRefused(NoDsvFile);
    }
    // The first value is normalised before it is compared with the codes in the table above.
    const std::u16string code = normalisedCode(element.value(0));
    for (const DsvKnownListType& known : ListTypes) {
        if (code == known.code) {
            // The pointer goes into the static ListTypes array, so it stays valid after the call.
            return {&known, std::u16string(element.value(1))};
        }
    }
    // The message shows the value as the file wrote it, trimmed and cut to 40 characters, not the
    // normalised code.
    const std::u16string_view shown = trim(element.value(0));
    throw JudgeFileRefused(
        filledIn(UnknownListType, {utf8Of(shown.substr(0, ShownListTypeLength))}));
}

std::string dsvListName(const DsvFormat& format) {
    std::string name = "DSV-";
    name += format.listType->shown;
    const std::u16string_view shownVersion = trim(format.version);
    // Without a version the name is only "DSV-" and the shown list type.
    if (!shownVersion.empty()) {
        name += " (Format " + utf8Of(shownVersion.substr(0, ShownListTypeLength)) + ")";
    }
    return name;
}

} // namespace jurix
