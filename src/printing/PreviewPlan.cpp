/*
 * Works out, without printing, the page layout a print run will produce from the table and the
 * print choice: planRun feeds the clubs of the rows to print through planPages on a state that
 * holds the sheet geometry. pageCount and pageChoice use that plan to count pages and to narrow a
 * choice to one page, and labelOutlines gives each label's rectangle on a sheet in millimetres.
 */
#include "printing/PreviewPlan.h"

#include "table/JudgeTable.h"

#include <utility>

namespace jurix {

std::vector<LabelPlace> planRun(const JudgeTable& table, const PrintChoice& choice) {
    PrintState state;
    applySheetFormat(state, SheetFormats.at(static_cast<std::size_t>(choice.format)));
    std::vector<std::string> clubs;
    // Clubs are gathered in print order, so entry i of the plan belongs to entry i of rowsToPrint,
    // which pageChoice relies on.
    for (const int row : rowsToPrint(table, choice)) {
        clubs.push_back(clubForPageBreak(table.cell(col::Verein, row)));
    }
    return planPages(state, choice.startLabel, choice.breakOnClubChange, clubs);
}

int pageCount(const JudgeTable& table, const PrintChoice& choice) {
    const std::vector<LabelPlace> plan = planRun(table, choice);
    // An empty run still counts as one page.
    return plan.empty() ? 1 : plan.back().page;
}

PrintChoice pageChoice(const JudgeTable& table, const PrintChoice& choice, int page) {
    const std::vector<int> rows = rowsToPrint(table, choice);
    const std::vector<LabelPlace> plan = planRun(table, choice);
    const int columns = SheetFormats.at(static_cast<std::size_t>(choice.format)).columnsPerSheet;
    PrintChoice part = choice;
    std::vector<int> partRows;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].page != page) {
            continue;
        }
        if (partRows.empty()) {
            // The page's first label sets its start label: row 2, column 3 on a sheet with 3
            // columns gives (2 − 1) × 3 + 3 = 6.
            part.startLabel = (plan[i].row - 1) * columns + plan[i].column;
        }
        // A page number with no labels leaves the rows empty and the start label as chosen.
        partRows.push_back(rows[i]);
    }
    // Only the rows and the start label change; every other setting of the choice is kept.
    part.rows = std::move(partRows);
    return part;
}

std::vector<MmRect> labelOutlines(const SheetFormat& format, int offsetX, int offsetY) {
    std::vector<MmRect> outlines;
    for (int row = 1; row <= format.rowsPerSheet; ++row) {
        for (int column = 1; column <= format.columnsPerSheet; ++column) {
            // Offsets are added in millimetres: column 2, pitch 70, left margin 5 and offset 3
            // give x = 70 + 5 + 3 = 78 mm.
            outlines.push_back({(column - 1) * format.columnPitch + format.leftMargin + offsetX,
                                (row - 1) * format.rowPitch + format.topMargin + offsetY,
                                format.columnPitch, format.rowPitch});
        }
    }
    return outlines;
}

} // namespace jurix
