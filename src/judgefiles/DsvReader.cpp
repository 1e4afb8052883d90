#include "DsvReader.h"

#include "DsvLines.h"
#include "JudgeCell.h"
#include "JudgeQualifications.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/AnsiText.h"
#include "shared/Sentence.h"
#include "shared/Utf8.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jurix {
namespace {

constexpr char NoJudgesDefinition[] =
    "Die Datei ist eine %1: Sie beschreibt die Wettkämpfe einer Veranstaltung und nennt keine "
    "Kampfrichter.";
constexpr char NoJudgesEntries[] =
    "Die Datei ist eine %1 ohne Kampfrichter (keine KARIMELDUNG-Zeilen).";
constexpr char NoJudgesResults[] =
    "Die Datei ist eine %1 ohne Kampfgericht (keine KAMPFGERICHT-Zeilen).";

std::string_view withoutJudges(DsvListType type) {
    switch (type) {
    case DsvListType::Definitions:
        return NoJudgesDefinition;
    case DsvListType::Entries:
        return NoJudgesEntries;
    case DsvListType::Results:
        return NoJudgesResults;
    }
    return NoJudgesEntries;
}

[[noreturn]] void refuseWithoutJudges(const DsvFormat& format) {
    throw JudgeFileRefused(filledIn(withoutJudges(format.listType->type), {dsvListName(format)}));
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

    void add(const DsvElement& element) {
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
    DsvElement element;
    while (lines.next(element) && element.name != DsvEndElement) {
        if (element.name == DsvClubElement) {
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
JudgeEntry entryJudge(const DsvElement& element, const Club* club) {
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
JudgeEntry panelJudge(const DsvElement& element, const Clubs& clubs) {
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
    bytes = withoutByteOrderMark(bytes);
    // The name is plain ASCII, so the code page does not matter here.
    std::string_view rest = bytes;
    DsvElement element;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        if (dsvElementOf(fromAnsi(rest.substr(0, feed)), element)) {
            return element.name == DsvFormatElement;
        }
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
    }
    return false;
}

std::optional<DsvCutOff> readDsvJudges(std::string_view bytes, JudgeSink& sink) {
    DsvLines lines(bytes);
    const DsvFormat format = readDsvFormat(lines);
    if (format.listType->type == DsvListType::Definitions) {
        refuseWithoutJudges(format);
    }
    const Clubs clubs = clubsOf(bytes);
    // A club's entry list names its club once; should it name several, each judge belongs to
    // the club named last before him, and those before the first to the first.
    const Club* club = clubs.inOrder.empty() ? nullptr : &clubs.inOrder.front();
    std::size_t clubsSeen = 0;
    bool ended = false;
    bool judgesFound = false;
    DsvElement element;
    // What follows the end mark is not read.
    while (lines.next(element)) {
        if (element.name == DsvEndElement) {
            ended = true;
            break;
        }
        if (element.name == DsvClubElement) {
            club = &clubs.inOrder[clubsSeen++];
        } else if (element.name == DsvEntryJudgeElement) {
            sink.add(entryJudge(element, club));
            judgesFound = true;
        } else if (element.name == DsvPanelJudgeElement) {
            sink.add(panelJudge(element, clubs));
            judgesFound = true;
        }
    }
    if (!judgesFound) {
        refuseWithoutJudges(format);
    }
    if (ended) {
        return std::nullopt;
    }
    return DsvCutOff{lines.wholeLines(), lines.brokenLine()};
}

} // namespace jurix
