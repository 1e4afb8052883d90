/*
 * Lays labels onto sheets with a row and column cursor kept in PrintState. setStartLabel places
 * the cursor just before the first label; advanceLabel moves it one label on, breaking the page on
 * a club change or a full sheet. planPages replays this on its own copy of the state and records
 * each label's page, row and column.
 */
#include "printing/PagePlan.h"

#include "shared/Characters.h"
#include "shared/Utf8.h"

namespace jurix {

std::string clubForPageBreak(std::u16string_view club) {
    return toUtf8(firstCharacters(club, CellCharacters));
}

void setStartLabel(PrintState& state, int startLabel) {
    // Row from the label number; the column counter stands one before the label's column.
    state.labelRow = static_cast<std::int32_t>((startLabel - 0.2) / state.columnsPerSheet) + 1;
    state.labelColumn = (startLabel + 1) % state.columnsPerSheet;
}

bool advanceLabel(PrintState& state, bool breakOnClubChange, const std::string& club,
                  std::string& previousClub) {
    bool newPage = false;
    if (breakOnClubChange) {
        // NoClub at the start means the first label never causes a club break; resetting the
        // column to 0 makes the step below land on column 1 of row 1.
        if (previousClub != NoClub && previousClub != club) {
            newPage = true;
            state.labelColumn = 0;
            state.labelRow = 1;
        }
        previousClub = club;
    }
    ++state.labelColumn;
    // After a club reset the column becomes 1 here, so a full-sheet break cannot follow a club
    // break on the same label.
    if (state.labelColumn > state.columnsPerSheet) {
        state.labelColumn = 1;
        ++state.labelRow;
        if (state.labelRow > state.rowsPerSheet) {
            newPage = true;
            state.labelRow = 1;
        }
    }
    return newPage;
}

std::vector<LabelPlace> planPages(PrintState state, int startLabel, bool breakOnClubChange,
                                  const std::vector<std::string>& clubs) {
    setStartLabel(state, startLabel);
    std::string previousClub(NoClub);
    std::vector<LabelPlace> plan;
    plan.reserve(clubs.size());
    // Pages count from 1, and only a break returned by advanceLabel moves to the next page.
    int page = 1;
    for (const std::string& club : clubs) {
        if (advanceLabel(state, breakOnClubChange, club, previousClub)) {
            ++page;
        }
        plan.push_back({page, state.labelRow, state.labelColumn});
    }
    return plan;
}

} // namespace jurix
