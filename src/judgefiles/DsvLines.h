#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The lines of a DSV-Standard file as its readers take them: one element per line,
// "NAME:value;value;…;", comments in "(* … *)" removed, the whole file UTF-8 when all of it is
// valid UTF-8, else Windows-1252.
namespace jurix {

// The elements the readers take, by the names the file gives them.
constexpr std::u16string_view DsvFormatElement = u"FORMAT";
constexpr std::u16string_view DsvEndElement = u"DATEIENDE";
constexpr std::u16string_view DsvMeetElement = u"VERANSTALTUNG";
constexpr std::u16string_view DsvSessionElement = u"ABSCHNITT";
constexpr std::u16string_view DsvEventElement = u"WETTKAMPF";
constexpr std::u16string_view DsvClubElement = u"VEREIN";
constexpr std::u16string_view DsvSwimmerElement = u"PNMELDUNG";
constexpr std::u16string_view DsvSwimmerStartElement = u"STARTPN";
constexpr std::u16string_view DsvRelayStartElement = u"STARTST";
constexpr std::u16string_view DsvEntryJudgeElement = u"KARIMELDUNG";
constexpr std::u16string_view DsvJudgeSessionElement = u"KARIABSCHNITT";
constexpr std::u16string_view DsvPanelJudgeElement = u"KAMPFGERICHT";

// An element's name and its first values; values beyond those the readers need are not kept.
struct DsvElement {
    // A panel's judge needs four values, a session six: number, date, three times and whether
    // they are clock times.
    static constexpr std::size_t KeptValues = 6;

    std::u16string name;
    std::array<std::u16string, KeptValues> values;
    std::size_t valueCount = 0;

    // A value the line left out reads as empty.
    std::u16string_view value(std::size_t index) const {
        return index < valueCount ? std::u16string_view(values[index]) : std::u16string_view();
    }
};

// The element of a line, already decoded, its name in capitals; false for a blank line or one
// of comments only.
bool dsvElementOf(std::u16string_view rawLine, DsvElement& element);

// The file's lines one by one, each decoded as the whole file is.
class DsvLines {
public:
    explicit DsvLines(std::string_view bytes);

    // The next element; false at the end of the text. The line the file breaks off in, without
    // its line feed, counts only when it is the end mark.
    bool next(DsvElement& element);

    int wholeLines() const { return m_wholeLines; }
    bool brokenLine() const { return m_brokenLine; }

private:
    std::string_view m_rest;
    bool m_utf8 = false;
    int m_wholeLines = 0;
    bool m_brokenLine = false;
};

enum class DsvListType { Definitions, Entries, Results };

// A list type as the FORMAT element names it, in capitals, and as a message names it.
struct DsvKnownListType {
    std::u16string_view code;
    const char* shown;
    DsvListType type;
};

// The FORMAT element that must come first: its list type, and the version it names. A file
// that is no DSV file, or one of an unknown list type, raises JudgeFileRefused.
struct DsvFormat {
    const DsvKnownListType* listType = nullptr;
    std::u16string version;
};
DsvFormat readDsvFormat(DsvLines& lines);

// What a message calls the file: "DSV-Vereinsmeldeliste (Format 7)".
std::string dsvListName(const DsvFormat& format);

} // namespace jurix
