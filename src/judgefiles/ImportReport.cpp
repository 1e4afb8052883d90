#include "judgefiles/ImportReport.h"

#include "RowListText.h"

#include <string_view>

namespace jurix {
namespace {

constexpr std::u16string_view WarningStart = u"Beim Einlesen wurden Daten verändert:";
constexpr std::u16string_view WarningCut =
    u"\nZu lange Zeilen wurden nach 255 Zeichen abgeschnitten: ";
constexpr std::u16string_view WarningReplaced =
    u"\nZeichen, die der Zeichensatz Windows-1252 nicht kennt, wurden ersetzt: ";
constexpr std::u16string_view WarningMissingStart = u"Bitte in der Tabelle ergänzen:";
constexpr std::u16string_view WarningNoLicence = u"\nDie Lizenz-Nr fehlt: ";
constexpr std::u16string_view WarningNoGender = u"\nDas Geschlecht (MWD) fehlt: ";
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

std::u16string importWarning(const ImportReport& report) {
    std::u16string text;
    if (!report.cutRows.empty() || !report.replacedRows.empty() || !report.extraFieldRows.empty()) {
        text = WarningStart;
        appendRows(text, WarningCut, report.cutRows);
        appendRows(text, WarningReplaced, report.replacedRows);
        appendRows(text, WarningExtraFields, report.extraFieldRows);
    }
    if (!report.missingLicenceRows.empty() || !report.missingGenderRows.empty()) {
        startParagraph(text);
        text += WarningMissingStart;
        appendRows(text, WarningNoLicence, report.missingLicenceRows);
        appendRows(text, WarningNoGender, report.missingGenderRows);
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
