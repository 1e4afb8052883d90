#include "DsvReader.h"

#include "JudgeCell.h"
#include "JudgeQualifications.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/AnsiText.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jurix {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::u16string_view FormatElement = u"FORMAT";
constexpr std::u16string_view EndElement = u"DATEIENDE";
constexpr std::u16string_view ClubElement = u"VEREIN";
constexpr std::u16string_view EntryJudgeElement = u"KARIMELDUNG";
constexpr std::u16string_view PanelJudgeElement = u"KAMPFGERICHT";
// Longer list types are cut in the message, so a stray file does not fill the screen.
constexpr std::size_t ShownListTypeLength = 40;
// A club's entry list needs its KARIMELDUNG name and group, a panel its position, name and club.
constexpr std::size_t KeptValues = 4;

constexpr char NoDsvFile[] = "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\".";
constexpr char UnknownListType[] = "Die DSV-Datei hat die unbekannte Listenart \"";
constexpr char UnknownListTypeEnd[] = "\".";
constexpr char NoJudgesStart[] = "Die Datei ist eine DSV-";
constexpr char NoJudgesDefinition[] =
    ": Sie beschreibt die Wettkämpfe einer Veranstaltung und nennt keine Kampfrichter.";
constexpr char NoJudgesEntries[] = " ohne Kampfrichter (keine KARIMELDUNG-Zeilen).";
constexpr char NoJudgesResults[] = " ohne Kampfgericht (keine KAMPFGERICHT-Zeilen).";

enum class ListType { Definitions, Entries, Results };

// The list types as the FORMAT element names them, in capitals, and as a message names them.
struct KnownListType {
    std::u16string_view code;
    const char* shown;
    ListType type;
};
constexpr KnownListType ListTypes[] = {
    {u"WETTKAMPFDEFINITIONSLISTE", "Wettkampfdefinitionsliste", ListType::Definitions},
    {u"VEREINSMELDELISTE", "Vereinsmeldeliste", ListType::Entries},
    {u"WETTKAMPFERGEBNISLISTE", "Wettkampfergebnisliste", ListType::Results},
    {u"VEREINSERGEBNISLISTE", "Vereinsergebnisliste", ListType::Results},
};

// An element's name and its first values; values beyond those the judges need are not kept.
struct Element {
    std::u16string name;
    std::array<std::u16string, KeptValues> values;
    std::size_t valueCount = 0;

    // A value the line left out reads as empty.
    std::u16string_view value(std::size_t index) const {
        return index < valueCount ? std::u16string_view(values[index]) : std::u16string_view();
    }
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
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            followers = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - i <= static_cast<std::size_t>(followers)) {
            return false;
        }
        for (int k = 1; k <= followers; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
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
        kept += line.substr(0, open);
        if (open == std::u16string_view::npos) {
            return kept;
        }
        const std::size_t close = line.find(u"*)", open + 2);
        if (close == std::u16string_view::npos) {
            return kept;
        }
        line.remove_prefix(close + 2);
    }
}

// Each value ends with ";"; a line that leaves out the last ";" still ends its last value.
void readValues(std::u16string_view text, Element& element) {
    while (!text.empty()) {
        const std::size_t end = text.find(u';');
        if (element.valueCount < KeptValues) {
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

// The element of a line, already decoded; nothing for a blank line or one of comments only.
// Only the end mark stands without a colon; any other such line becomes an element nobody
// knows.
bool elementOf(std::u16string_view rawLine, Element& element) {
    const std::u16string line = withoutComments(rawLine);
    const std::u16string_view text = trim(line);
    if (text.empty()) {
        return false;
    }
    element.valueCount = 0;
    const std::size_t colon = text.find(u':');
    element.name = normalisedCode(text.substr(0, colon));
    if (colon != std::u16string_view::npos) {
        readValues(text.substr(colon + 1), element);
    }
    return true;
}

// The file's lines one by one, each decoded as the whole file is.
class DsvLines {
public:
    explicit DsvLines(std::string_view bytes) : m_rest(bytes) {
        if (m_rest.starts_with(ByteOrderMark)) {
            m_rest.remove_prefix(ByteOrderMark.size());
        }
        m_utf8 = isWellFormedUtf8(m_rest);
    }

    // The next element; false at the end of the text. The line the file breaks off in, without
    // its line feed, counts only when it is the end mark.
    bool next(Element& element) {
        while (!m_rest.empty()) {
            const std::size_t feed = m_rest.find('\n');
            const std::string_view line = m_rest.substr(0, feed);
            m_rest.remove_prefix(feed == std::string_view::npos ? m_rest.size() : feed + 1);
            if (!elementOf(m_utf8 ? decodeUtf8(line) : fromAnsi(line), element)) {
                m_wholeLines += feed == std::string_view::npos ? 0 : 1;
                continue;
            }
            if (feed == std::string_view::npos && element.name != EndElement) {
                m_brokenLine = true;
                return false;
            }
            ++m_wholeLines;
            return true;
        }
        return false;
    }

    int wholeLines() const { return m_wholeLines; }
    bool brokenLine() const { return m_brokenLine; }

private:
    std::string_view m_rest;
    bool m_utf8 = false;
    int m_wholeLines = 0;
    bool m_brokenLine = false;
};

std::string utf8Of(std::u16string_view text) {
    std::string out;
    appendUtf8(text, out);
    return out;
}

// The list type of the FORMAT element; refuses a file that is no DSV file or of an unknown
// type.
const KnownListType& listTypeOf(DsvLines& lines, Element& element) {
    if (!lines.next(element) || element.name != FormatElement) {
        throw JudgeFileRefused(NoDsvFile);
    }
    const std::u16string code = normalisedCode(element.value(0));
    for (const KnownListType& known : ListTypes) {
        if (code == known.code) {
            return known;
        }
    }
    const std::u16string_view shown = trim(element.value(0));
    throw JudgeFileRefused(UnknownListType + utf8Of(shown.substr(0, ShownListTypeLength)) +
                           UnknownListTypeEnd);
}

// "Die Datei ist eine DSV-Vereinsmeldeliste (Format 7) ohne Kampfrichter (...)."
[[noreturn]] void refuseWithoutJudges(const KnownListType& listType, std::u16string_view version) {
    std::string message = NoJudgesStart;
    message += listType.shown;
    const std::u16string_view shownVersion = trim(version);
    if (!shownVersion.empty()) {
        message += " (Format " + utf8Of(shownVersion.substr(0, ShownListTypeLength)) + ")";
    }
    switch (listType.type) {
    case ListType::Definitions:
        message += NoJudgesDefinition;
        break;
    case ListType::Entries:
        message += NoJudgesEntries;
        break;
    case ListType::Results:
        message += NoJudgesResults;
        break;
    }
    throw JudgeFileRefused(message);
}

struct Club {
    std::u16string name;
    std::u16string number;
};

// The clubs of the file in their order, and by the name the table will show, the first of that
// name, for a panel's judge.
struct Clubs {
    std::vector<Club> inOrder;
    std::unordered_map<std::u16string, std::size_t> byShownName;

    void add(const Element& element) {
        inOrder.push_back({std::u16string(element.value(0)), std::u16string(element.value(1))});
        byShownName.try_emplace(judgeCell(element.value(0)).text, inOrder.size() - 1);
    }

    const Club* named(std::u16string_view name) const {
        const std::u16string shown = judgeCell(name).text;
        if (shown.empty()) {
            return nullptr;
        }
        const auto found = byShownName.find(shown);
        return found == byShownName.end() ? nullptr : &inOrder[found->second];
    }
};

// The file's clubs, read ahead: a panel's judge may come before his club's VEREIN element.
Clubs clubsOf(std::string_view bytes) {
    Clubs clubs;
    DsvLines lines(bytes);
    Element element;
    while (lines.next(element) && element.name != EndElement) {
        if (element.name == ClubElement) {
            clubs.add(element);
        }
    }
    return clubs;
}

// "Nachname, Vorname": the family name before the first comma, the given name after it.
void splitName(std::u16string_view name, JudgeEntry& judge) {
    const std::size_t comma = name.find(u',');
    judge.familienname = name.substr(0, comma);
    if (comma != std::u16string_view::npos) {
        judge.vorname = name.substr(comma + 1);
    }
}

std::u16string genderOf(std::u16string_view field) {
    const std::u16string code = normalisedCode(field);
    return code == u"M" || code == u"W" || code == u"D" ? code : std::u16string();
}

// KARIMELDUNG: Nummer; Name; Kampfrichtergruppe; (Format 8) Geschlecht.
JudgeEntry entryJudge(const Element& element, const Club* club) {
    JudgeEntry judge;
    splitName(element.value(1), judge);
    if (club != nullptr) {
        judge.verein = club->name;
        judge.vereinsId = club->number;
    }
    judge.qualifications = qualificationsOfDsvGroup(element.value(2));
    judge.mwd = genderOf(element.value(3));
    return judge;
}

// KAMPFGERICHT: Abschnittsnummer; Position; Name; Verein. The club's number comes from a
// VEREIN element of the file with the same name.
JudgeEntry panelJudge(const Element& element, const Clubs& clubs) {
    JudgeEntry judge;
    splitName(element.value(2), judge);
    judge.verein = element.value(3);
    if (const Club* club = clubs.named(judge.verein)) {
        judge.vereinsId = club->number;
    }
    judge.qualifications = qualificationsOfDsvPosition(element.value(1));
    return judge;
}

} // namespace

bool beginsWithDsvFormat(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    // The name is plain ASCII, so the code page does not matter here.
    std::string_view rest = bytes;
    Element element;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        if (elementOf(fromAnsi(rest.substr(0, feed)), element)) {
            return element.name == FormatElement;
        }
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
    }
    return false;
}

std::optional<DsvCutOff> readDsvJudges(std::string_view bytes, JudgeSink& sink) {
    DsvLines lines(bytes);
    Element element;
    const KnownListType& listType = listTypeOf(lines, element);
    const std::u16string version(element.value(1));
    if (listType.type == ListType::Definitions) {
        refuseWithoutJudges(listType, version);
    }
    const Clubs clubs = clubsOf(bytes);
    // A club's entry list names its club once; should it name several, each judge belongs to
    // the club named last before him, and those before the first to the first.
    const Club* club = clubs.inOrder.empty() ? nullptr : &clubs.inOrder.front();
    std::size_t clubsSeen = 0;
    bool ended = false;
    bool judgesFound = false;
    // What follows the end mark is not read.
    while (lines.next(element)) {
        if (element.name == EndElement) {
            ended = true;
            break;
        }
        if (element.name == ClubElement) {
            club = &clubs.inOrder[clubsSeen++];
        } else if (element.name == EntryJudgeElement) {
            sink.add(entryJudge(element, club));
            judgesFound = true;
        } else if (element.name == PanelJudgeElement) {
            sink.add(panelJudge(element, clubs));
            judgesFound = true;
        }
    }
    if (!judgesFound) {
        refuseWithoutJudges(listType, version);
    }
    if (ended) {
        return std::nullopt;
    }
    return DsvCutOff{lines.wholeLines(), lines.brokenLine()};
}

} // namespace jurix
