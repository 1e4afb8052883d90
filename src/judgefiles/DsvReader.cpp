#include "DsvReader.h"

#include "JudgeCell.h"
#include "JudgeQualifications.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/AnsiText.h"
#include "shared/Trim.h"
#include "shared/Utf8.h"

#include <optional>
#include <string>
#include <utility>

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

constexpr char NoDsvFile[] = "Die Datei ist keine DSV-Datei: Sie beginnt nicht mit \"FORMAT:\".";
constexpr char UnknownListType[] = "Die DSV-Datei hat die unbekannte Listenart \"";
constexpr char UnknownListTypeEnd[] = "\".";

// List types as the FORMAT element names them, in capitals.
constexpr std::u16string_view DefinitionList = u"WETTKAMPFDEFINITIONSLISTE";
constexpr std::u16string_view ListTypesWithJudges[] = {
    u"VEREINSMELDELISTE", u"WETTKAMPFERGEBNISLISTE", u"VEREINSERGEBNISLISTE"};

struct Element {
    std::u16string name;
    std::vector<std::u16string> values;

    // A value the line left out reads as empty.
    std::u16string_view value(std::size_t index) const {
        return index < values.size() ? std::u16string_view(values[index]) : std::u16string_view();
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

std::u16string decodeFile(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    return isWellFormedUtf8(bytes) ? decodeUtf8(bytes) : fromAnsi(bytes);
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
std::vector<std::u16string> valuesOf(std::u16string_view text) {
    std::vector<std::u16string> values;
    while (!text.empty()) {
        const std::size_t end = text.find(u';');
        values.emplace_back(text.substr(0, end));
        if (end == std::u16string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        // Blanks after the last ";" are no further value.
        if (trim(text).empty()) {
            break;
        }
    }
    return values;
}

// The element of a line; nothing for a blank line or one of comments only. Only the end mark
// stands without a colon; any other such line becomes an element nobody knows.
std::optional<Element> elementOf(std::u16string_view rawLine) {
    const std::u16string line = withoutComments(rawLine);
    const std::u16string_view text = trim(line);
    if (text.empty()) {
        return std::nullopt;
    }
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) {
        return Element{normalisedCode(text), {}};
    }
    return Element{normalisedCode(text.substr(0, colon)), valuesOf(text.substr(colon + 1))};
}

bool carriesJudges(const Element& element) {
    return element.name == ClubElement || element.name == EntryJudgeElement ||
           element.name == PanelJudgeElement;
}

// The first element and those about judges and clubs, up to DATEIENDE (or the file's end);
// what follows the end mark is not read. A result list is mostly results: they are not kept.
std::vector<Element> elementsOf(std::u16string_view text) {
    std::vector<Element> elements;
    while (!text.empty()) {
        const std::size_t feed = text.find(u'\n');
        std::optional<Element> element = elementOf(text.substr(0, feed));
        text.remove_prefix(feed == std::u16string_view::npos ? text.size() : feed + 1);
        if (!element) {
            continue;
        }
        if (element->name == EndElement) {
            break;
        }
        if (elements.empty() || carriesJudges(*element)) {
            elements.push_back(std::move(*element));
        }
    }
    return elements;
}

std::string utf8Of(std::u16string_view text) {
    std::string out;
    appendUtf8(text, out);
    return out;
}

// Whether the list type carries judges; refuses a file that is no DSV file or of an unknown
// type.
bool listTypeHasJudges(const std::vector<Element>& elements) {
    if (elements.empty() || elements.front().name != FormatElement) {
        throw JudgeFileRefused(NoDsvFile);
    }
    const std::u16string listType = normalisedCode(elements.front().value(0));
    if (listType == DefinitionList) {
        return false;
    }
    for (const std::u16string_view known : ListTypesWithJudges) {
        if (listType == known) {
            return true;
        }
    }
    const std::u16string_view shown = trim(elements.front().value(0));
    throw JudgeFileRefused(UnknownListType + utf8Of(shown.substr(0, ShownListTypeLength)) +
                           UnknownListTypeEnd);
}

struct Club {
    std::u16string_view name;
    std::u16string_view number;
    // The name as the table will show it, to find the club of a panel's judge.
    std::u16string shownName;
};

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
JudgeEntry panelJudge(const Element& element, const std::vector<Club>& clubs) {
    JudgeEntry judge;
    splitName(element.value(2), judge);
    judge.verein = element.value(3);
    const std::u16string shown = judgeCell(judge.verein).text;
    if (!shown.empty()) {
        for (const Club& club : clubs) {
            if (club.shownName == shown) {
                judge.vereinsId = club.number;
                break;
            }
        }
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
    const std::u16string text = fromAnsi(bytes);
    std::u16string_view rest = text;
    while (!rest.empty()) {
        const std::size_t feed = rest.find(u'\n');
        const std::optional<Element> element = elementOf(rest.substr(0, feed));
        if (element) {
            return element->name == FormatElement;
        }
        rest.remove_prefix(feed == std::u16string_view::npos ? rest.size() : feed + 1);
    }
    return false;
}

std::vector<JudgeEntry> readDsvJudges(std::string_view bytes) {
    const std::u16string text = decodeFile(bytes);
    const std::vector<Element> elements = elementsOf(text);
    std::vector<JudgeEntry> judges;
    if (!listTypeHasJudges(elements)) {
        return judges;
    }
    std::vector<Club> clubs;
    for (const Element& element : elements) {
        if (element.name == ClubElement) {
            clubs.push_back({element.value(0), element.value(1), judgeCell(element.value(0)).text});
        }
    }
    // A club's entry list names its club once; should it name several, each judge belongs to
    // the club named last before him, and those before the first to the first.
    const Club* club = clubs.empty() ? nullptr : &clubs.front();
    std::size_t clubsSeen = 0;
    for (const Element& element : elements) {
        if (element.name == ClubElement) {
            club = &clubs[clubsSeen++];
        } else if (element.name == EntryJudgeElement) {
            judges.push_back(entryJudge(element, club));
        } else if (element.name == PanelJudgeElement) {
            judges.push_back(panelJudge(element, clubs));
        }
    }
    return judges;
}

} // namespace jurix
