#include "printing/PagePlan.h"

namespace jurix {

void setzeStartEtikett(PrintState& state, int startEtikett) {
    // Row from the label number; the column counter stands one before the label's column.
    state.EtikettZeile =
        static_cast<std::int32_t>((startEtikett - 0.2) / state.SpaltenProBogen) + 1;
    state.EtikettSpalte = (startEtikett + 1) % state.SpaltenProBogen;
}

bool etikettWeiter(PrintState& state, bool seitenwechselBeiVerein, const std::string& verein,
                   std::string& altVerein) {
    bool neueSeite = false;
    if (seitenwechselBeiVerein) {
        if (altVerein != KeinVerein && altVerein != verein) {
            neueSeite = true;
            state.EtikettSpalte = 0;
            state.EtikettZeile = 1;
        }
        altVerein = verein;
    }
    ++state.EtikettSpalte;
    if (state.EtikettSpalte > state.SpaltenProBogen) {
        state.EtikettSpalte = 1;
        ++state.EtikettZeile;
        if (state.EtikettZeile > state.ZeilenProBogen) {
            neueSeite = true;
            state.EtikettZeile = 1;
        }
    }
    return neueSeite;
}

std::vector<EtikettPlatz> planeSeiten(PrintState state, int startEtikett,
                                      bool seitenwechselBeiVerein,
                                      const std::vector<std::string>& vereine) {
    setzeStartEtikett(state, startEtikett);
    std::string altVerein(KeinVerein);
    std::vector<EtikettPlatz> plan;
    plan.reserve(vereine.size());
    int seite = 1;
    for (const std::string& verein : vereine) {
        if (etikettWeiter(state, seitenwechselBeiVerein, verein, altVerein)) {
            ++seite;
        }
        plan.push_back({seite, state.EtikettZeile, state.EtikettSpalte});
    }
    return plan;
}

} // namespace jurix
