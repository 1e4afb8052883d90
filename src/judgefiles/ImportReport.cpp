#include "judgefiles/ImportReport.h"

#include "RowListText.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace jurix {
namespace {

constexpr std::u16string_view WarningStart = u"Beim Einlesen wurden Daten verändert:";
constexpr std::u16string_view WarningCut =
    u"\nZu lange Zeilen wurden nach 255 Zeichen abgeschnitten: ";
constexpr std::u16string_view WarningMalformed =
    u"\nUngültige UTF-8-Zeichen wurden durch ein Ersatzzeichen ersetzt: ";
constexpr std::u16string_view WarningIncompleteStart =
    u"Die DSV-Datei ist unvollständig: Sie endet nach Zeile ";
constexpr std::u16string_view WarningIncompleteEnd = u" ohne DATEIENDE.";
constexpr std::u16string_view WarningBrokenLine =
    u" Die abgebrochene Zeile danach wurde nicht eingelesen.";
constexpr std::u16string_view WarningMissingStart = u"Bitte in der Tabelle ergänzen:";
constexpr std::u16string_view WarningNoFamilyName = u"\nDer Familienname fehlt: ";
constexpr std::u16string_view WarningNoGivenName = u"\nDer Vorname fehlt: ";
constexpr std::u16string_view WarningNoClub = u"\nDer Verein fehlt: ";
constexpr std::u16string_view WarningNoClubId = u"\nDie Vereins-ID fehlt: ";
constexpr std::u16string_view WarningNoLicence = u"\nDie Lizenz-Nr fehlt: ";
constexpr std::u16string_view WarningNoQualification =
    u"\nKeine Qualifikation mit \"ja\" (WKR, ST, AW, SCH oder FW): ";
constexpr std::u16string_view WarningNoGender = u"\nDas Geschlecht (MWD) fehlt: ";
constexpr std::u16string_view WarningZeroClubId =
    u"\nDie Vereins-ID ist keine echte Vereinskennzahl (nur Nullen): ";
constexpr std::u16string_view WarningRepeated = u"Diese Kampfrichter stehen schon in der Liste: ";
constexpr std::u16string_view WarningExtraFields = u"\nZeilen mit mehr als 11 Feldern: ";

// One line of the warning, when it names any row.
void appendRows(std::u16string& text, std::u16string_view line, const std::vector<int>& rows) {
    if (!rows.empty()) {
        text += line;
        text += rowListText(rows);
    }
}

// A paragraph of its own after what the warning already says.
void startParagraph(std::u16string& text) {
    if (!text.empty()) {
        text += u"\n\n";
    }
}

} // namespace

namespace {

// Every list of rows of a report.
template <typename Report> auto rowListsOf(Report& report) {
    return std::array{&report.cutRows,
                      &report.malformedRows,
                      &report.extraFieldRows,
                      &report.missingFamilyNameRows,
                      &report.missingGivenNameRows,
                      &report.missingClubRows,
                      &report.missingClubIdRows,
                      &report.missingLicenceRows,
                      &report.noQualificationRows,
                      &report.missingGenderRows,
                      &report.zeroClubIdRows,
                      &report.repeatedRows};
}

} // namespace

std::array<const std::vector<int>*, 12> ImportReport::rowLists() const {
    return rowListsOf(*this);
}

std::array<std::vector<int>*, 12> ImportReport::rowLists() {
    return rowListsOf(*this);
}

bool ImportReport::empty() const {
    const auto lists = rowLists();
    return incompleteAfterLine == 0 &&
           std::all_of(lists.begin(), lists.end(), [](const auto* rows) { return rows->empty(); });
}

void ImportReport::shiftRows(int offset) {
    for (std::vector<int>* rows : rowLists()) {
        for (int& row : *rows) {
            row += offset;
        }
    }
}

std::u16string importWarning(const ImportReport& report) {
    std::u16string text;
    if (!report.cutRows.empty() || !report.malformedRows.empty() ||
        !report.extraFieldRows.empty()) {
        text = WarningStart;
        appendRows(text, WarningCut, report.cutRows);
        appendRows(text, WarningMalformed, report.malformedRows);
        appendRows(text, WarningExtraFields, report.extraFieldRows);
    }
    if (report.incompleteAfterLine > 0) {
        startParagraph(text);
        text += WarningIncompleteStart;
        const std::string line = std::to_string(report.incompleteAfterLine);
        text.append(line.begin(), line.end());
        text += WarningIncompleteEnd;
        if (report.brokenLineLeftOut) {
            text += WarningBrokenLine;
        }
    }
    const std::pair<std::u16string_view, const std::vector<int>*> toFillIn[] = {
        {WarningNoFamilyName, &report.missingFamilyNameRows},
        {WarningNoGivenName, &report.missingGivenNameRows},
        {WarningNoClub, &report.missingClubRows},
        {WarningNoClubId, &report.missingClubIdRows},
        {WarningNoLicence, &report.missingLicenceRows},
        {WarningNoQualification, &report.noQualificationRows},
        {WarningNoGender, &report.missingGenderRows},
        {WarningZeroClubId, &report.zeroClubIdRows},
    };
    if (std::any_of(std::begin(toFillIn), std::end(toFillIn),
                    [](const auto& line) { return !line.second->empty(); })) {
        startParagraph(text);
        text += WarningMissingStart;
        for (const auto& [line, rows] : toFillIn) {
            appendRows(text, line, *rows);
        }
    }
    // The judges are appended all the same: the user decides which of the two rows goes.
    if (!report.repeatedRows.empty()) {
        startParagraph(text);
        text += WarningRepeated;
        text += rowListText(report.repeatedRows);
    }
    return text;
}

} // namespace jurix
