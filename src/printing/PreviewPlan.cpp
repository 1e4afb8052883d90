#include "printing/PreviewPlan.h"

#include "shared/AnsiText.h"
#include "table/JudgeTable.h"

#include <utility>

namespace jurix {

std::vector<LabelPlace> planRun(const JudgeTable& tabelle, const PrintChoice& auswahl) {
    PrintState state;
    applySheetFormat(state, SheetFormats.at(static_cast<std::size_t>(auswahl.format)));
    std::vector<std::string> vereine;
    for (const int zeile : rowsToPrint(tabelle, auswahl)) {
        // The club as the run compares it: a single-byte string of at most 255 characters.
        vereine.push_back(ShortString(tabelle.cell(col::Verein, zeile)).bytes());
    }
    return planPages(state, auswahl.startLabel, auswahl.breakOnClubChange, vereine);
}

int pageCount(const JudgeTable& tabelle, const PrintChoice& auswahl) {
    const std::vector<LabelPlace> plan = planRun(tabelle, auswahl);
    return plan.empty() ? 1 : plan.back().page;
}

PrintChoice pageChoice(const JudgeTable& tabelle, const PrintChoice& auswahl, int seite) {
    const std::vector<int> zeilen = rowsToPrint(tabelle, auswahl);
    const std::vector<LabelPlace> plan = planRun(tabelle, auswahl);
    const int spalten = SheetFormats.at(static_cast<std::size_t>(auswahl.format)).columnsPerSheet;
    PrintChoice teil = auswahl;
    std::vector<int> teilZeilen;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].page != seite) {
            continue;
        }
        if (teilZeilen.empty()) {
            teil.startLabel = (plan[i].row - 1) * spalten + plan[i].column;
        }
        teilZeilen.push_back(zeilen[i]);
    }
    teil.rows = std::move(teilZeilen);
    return teil;
}

std::vector<MmRect> labelOutlines(const SheetFormat& format, int versatzX, int versatzY) {
    std::vector<MmRect> umrisse;
    for (int zeile = 1; zeile <= format.rowsPerSheet; ++zeile) {
        for (int spalte = 1; spalte <= format.columnsPerSheet; ++spalte) {
            umrisse.push_back({(spalte - 1) * format.columnPitch + format.leftMargin + versatzX,
                               (zeile - 1) * format.rowPitch + format.topMargin + versatzY,
                               format.columnPitch, format.rowPitch});
        }
    }
    return umrisse;
}

} // namespace jurix
