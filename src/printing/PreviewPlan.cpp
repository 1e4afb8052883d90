#include "printing/PreviewPlan.h"

#include "shared/AnsiText.h"
#include "table/JudgeTable.h"

#include <utility>

namespace jurix {

std::vector<EtikettPlatz> planeDruck(const JudgeTable& tabelle, const DruckAuswahl& auswahl) {
    PrintState state;
    uebernehmeFormat(state, Etikettenformate.at(static_cast<std::size_t>(auswahl.format)));
    std::vector<std::string> vereine;
    for (const int zeile : druckZeilen(tabelle, auswahl)) {
        // The club as the run compares it: a single-byte string of at most 255 characters.
        vereine.push_back(ShortString(tabelle.cell(col::Verein, zeile)).bytes());
    }
    return planeSeiten(state, auswahl.startEtikett, auswahl.seitenwechselBeiVerein, vereine);
}

int seitenzahl(const JudgeTable& tabelle, const DruckAuswahl& auswahl) {
    const std::vector<EtikettPlatz> plan = planeDruck(tabelle, auswahl);
    return plan.empty() ? 1 : plan.back().seite;
}

DruckAuswahl seitenAuswahl(const JudgeTable& tabelle, const DruckAuswahl& auswahl, int seite) {
    const std::vector<int> zeilen = druckZeilen(tabelle, auswahl);
    const std::vector<EtikettPlatz> plan = planeDruck(tabelle, auswahl);
    const int spalten =
        Etikettenformate.at(static_cast<std::size_t>(auswahl.format)).SpaltenProBogen;
    DruckAuswahl teil = auswahl;
    std::vector<int> teilZeilen;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].seite != seite) {
            continue;
        }
        if (teilZeilen.empty()) {
            teil.startEtikett = (plan[i].zeile - 1) * spalten + plan[i].spalte;
        }
        teilZeilen.push_back(zeilen[i]);
    }
    teil.zeilen = std::move(teilZeilen);
    return teil;
}

std::vector<MmRechteck> etikettUmrisse(const Etikettenformat& format, int versatzX, int versatzY) {
    std::vector<MmRechteck> umrisse;
    for (int zeile = 1; zeile <= format.ZeilenProBogen; ++zeile) {
        for (int spalte = 1; spalte <= format.SpaltenProBogen; ++spalte) {
            umrisse.push_back({(spalte - 1) * format.SpaltenAbstand + format.RandLinks + versatzX,
                               (zeile - 1) * format.ZeilenAbstand + format.RandOben + versatzY,
                               format.SpaltenAbstand, format.ZeilenAbstand});
        }
    }
    return umrisse;
}

} // namespace jurix
