#include "printing/PagePlan.h"

namespace jurix {

void setStartLabel(PrintState& state, int startEtikett) {
    // Row from the label number; the column counter stands one before the label's column.
    state.labelRow = static_cast<std::int32_t>((startEtikett - 0.2) / state.columnsPerSheet) + 1;
    state.labelColumn = (startEtikett + 1) % state.columnsPerSheet;
}

bool advanceLabel(PrintState& state, bool seitenwechselBeiVerein, const std::string& verein,
                  std::string& altVerein) {
    bool neueSeite = false;
    if (seitenwechselBeiVerein) {
        if (altVerein != NoClub && altVerein != verein) {
            neueSeite = true;
            state.labelColumn = 0;
            state.labelRow = 1;
        }
        altVerein = verein;
    }
    ++state.labelColumn;
    if (state.labelColumn > state.columnsPerSheet) {
        state.labelColumn = 1;
        ++state.labelRow;
        if (state.labelRow > state.rowsPerSheet) {
            neueSeite = true;
            state.labelRow = 1;
        }
    }
    return neueSeite;
}

std::vector<LabelPlace> planPages(PrintState state, int startEtikett, bool seitenwechselBeiVerein,
                                  const std::vector<std::string>& vereine) {
    setStartLabel(state, startEtikett);
    std::string altVerein(NoClub);
    std::vector<LabelPlace> plan;
    plan.reserve(vereine.size());
    int seite = 1;
    for (const std::string& verein : vereine) {
        if (advanceLabel(state, seitenwechselBeiVerein, verein, altVerein)) {
            ++seite;
        }
        plan.push_back({seite, state.labelRow, state.labelColumn});
    }
    return plan;
}

} // namespace jurix
