/*
 * Turns an ImportReport into one warning text and gives access to all of its row lists. The
 * warning's paragraphs follow a fixed order: changed data, a DSV file that breaks off, cells still
 * to fill in, then judges already in the list. Each paragraph appears only when it has something
 * to name. rowLists() enumerates the twelve lists, so that empty() and shiftRows() treat them all
 * alike.
 */
#include "judgefiles/ImportReport.h"

#include "RowListText.h"

#include "shared/Sentence.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace jurix {
namespace {

// A line of the warning and the list of rows it names.
using RowsLine = std::pair<std::u16string_view, std::vector<int> ImportReport::*>;

constexpr std::u16string_view WarningChanged = u"Beim Einlesen wurden Daten verändert:";
// Each line starts with "\n", so it stands below the heading and below the line before it.
constexpr RowsLine Changed[] = {
    {u"\nZu lange Zeilen wurden nach 255 Zeichen abgeschnitten: ", &ImportReport::cutRows},
    {u"\nUngültige UTF-8-Zeichen wurden durch ein Ersatzzeichen ersetzt: ",
     &ImportReport::malformedRows},
    {u"\nZeilen mit mehr als 11 Feldern: ", &ImportReport::extraFieldRows},
};
constexpr std::u16string_view WarningIncomplete =
    u"Die DSV-Datei ist unvollständig: Sie endet nach Zeile %1 ohne DATEIENDE.";
constexpr std::u16string_view WarningBrokenLine =
    u" Die abgebrochene Zeile danach wurde nicht eingelesen.";
constexpr std::u16string_view WarningMissing = u"Bitte in der Tabelle ergänzen:";
constexpr RowsLine Missing[] = {
    {u"\nDer Familienname fehlt: ", &ImportReport::missingFamilyNameRows},
    {u"\nDer Vorname fehlt: ", &ImportReport::missingGivenNameRows},
    {u"\nDer Verein fehlt: ", &ImportReport::missingClubRows},
    {u"\nDie Vereins-ID fehlt: ", &ImportReport::missingClubIdRows},
    {u"\nDie Lizenz-Nr fehlt: ", &ImportReport::missingLicenceRows},
    {u"\nKeine Qualifikation mit \"ja\" (WKR, ST, AW, SCH oder FW): ",
     &ImportReport::noQualificationRows},
    {u"\nDas Geschlecht (MWD) fehlt: ", &ImportReport::missingGenderRows},
    {u"\nDie Vereins-ID ist keine echte Vereinskennzahl (nur Nullen): ",
     &ImportReport::zeroClubIdRows},
};
constexpr std::u16string_view WarningRepeated = u"Diese Kampfrichter stehen schon in der Liste: ";

// A paragraph of its own after what the warning already says.
void startParagraph(std::u16string& text) {
    // Paragraphs are separated by a blank line, and the text never begins with one.
    if (!text.empty()) {
        text += u"\n\n";
    }
}

// A paragraph of the heading and a line for each list that names any row; none when no list
// does.
void appendLines(std::u16string& text, const ImportReport& report, std::u16string_view heading,
                 std::span<const RowsLine> lines) {
    const auto namesRows = [&](const RowsLine& line) {
        return !(report.*line.second).empty();
    };
    // A heading without any row list under it is left out.
    if (std::none_of(lines.begin(), lines.end(), namesRows)) {
        return;
    }
    startParagraph(text);
    text += heading;
    for (const RowsLine& line : lines) {
        if (namesRows(line)) {
            text += line.first;
            text += rowListText(report.*line.second);
        }
    }
}

} // namespace

namespace {

// Every list of rows of a report.
template <typename Report> auto rowListsOf(Report& report) {
    // The template lets the const and non-const rowLists() share one list; a new member must be
    // added here and to the array size 12 in the header.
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
    // An incomplete DSV file alone makes the report non-empty, even when no row list names a row.
    return incompleteAfterLine == 0 &&
           std::all_of(lists.begin(), lists.end(), [](const auto* rows) { return rows->empty(); });
}

// With offset 10, file row 3 becomes table row 13; incompleteAfterLine counts lines of the file
// and is not moved.
void ImportReport::shiftRows(int offset) {
    for (std::vector<int>* rows : rowLists()) {
        for (int& row : *rows) {
            row += offset;
        }
    }
}

std::u16string importWarning(const ImportReport& report) {
    std::u16string text;
    appendLines(text, report, WarningChanged, Changed);
    if (report.incompleteAfterLine > 0) {
        startParagraph(text);
        text += filledIn(WarningIncomplete, {numberText(report.incompleteAfterLine)});
        // The sentence on the broken line is appended to the paragraph on the incomplete file.
        if (report.brokenLineLeftOut) {
            text += WarningBrokenLine;
        }
    }
    appendLines(text, report, WarningMissing, Missing);
    // The judges are appended all the same: the user decides which of the two rows goes.
    if (!report.repeatedRows.empty()) {
        startParagraph(text);
        text += WarningRepeated;
        text += rowListText(report.repeatedRows);
    }
    return text;
}

} // namespace jurix
