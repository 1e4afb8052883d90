/*
 * Picks the rows a print run prints before the run, and turns its result into messages and a
 * printer-list refresh afterwards.
 */
#include "app/Druckablauf.h"

#include "messages/HinweisArt.h"
#include "shared/Utf8.h"

namespace jurix {

// With nurMarkierte, the choice's own rows are replaced by the marked ones. An empty marking
// yields only the error and no choice, so nothing gets printed.
Druckwahl waehleZeilen(PrintChoice auswahl, bool nurMarkierte, const Zeilenmarkierung& markierung) {
    if (!nurMarkierte) {
        return {std::move(auswahl), std::nullopt};
    }
    if (markierung.leer()) {
        return {std::nullopt, Meldung{std::u16string(KeineZeileMarkiert), hinweisArt::Fehler}};
    }
    auswahl.rows = markierung.zeilen();
    return {std::move(auswahl), std::nullopt};
}

std::vector<Meldung> meldungenNachDruck(const PrintResult& ergebnis) {
    std::vector<Meldung> meldungen;
    // Only the refused, failed and printer-gone kinds carry an error here. Every kind may still
    // add its warning after it.
    switch (ergebnis.kind) {
    case PrintResult::Kind::Refused:
    case PrintResult::Kind::Failed:
    case PrintResult::Kind::PrinterGone:
        meldungen.push_back({decodeUtf8(ergebnis.message), hinweisArt::Fehler});
        break;
    case PrintResult::Kind::Printed:
    case PrintResult::Kind::WithoutOffsets:
    case PrintResult::Kind::Declined:
        break;
    }
    if (!ergebnis.warning.empty()) {
        meldungen.push_back({decodeUtf8(ergebnis.warning), hinweisArt::Warnung});
    }
    return meldungen;
}

bool druckerlisteVeraltet(const PrintResult& ergebnis) {
    return ergebnis.kind == PrintResult::Kind::PrinterGone;
}

} // namespace jurix
