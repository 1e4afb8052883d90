#pragma once

#include "app/Meldung.h"
#include "app/Zeilenmarkierung.h"

#include "printing/PrintRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the main window decides around a print run, without a window: which rows it prints and
// what it says afterwards.
namespace jurix {

inline constexpr std::u16string_view KeineZeileMarkiert =
    u"Es sind keine Zeilen markiert.\n\nMarkieren Sie die Kampfrichter mit einem Klick auf ihre "
    u"Zeilennummer (mit Strg oder Umschalt auch mehrere), oder nehmen Sie das H\u00e4kchen bei "
    u"\"nur markierte Zeilen\" weg.";

// The run's choice with its rows: every row, or with `nurMarkierte` the marked ones in table
// order. Marked rows were asked for and there are none: the message instead.
struct Druckwahl {
    std::optional<PrintChoice> auswahl;
    std::optional<Meldung> fehler;
};
Druckwahl waehleZeilen(PrintChoice auswahl, bool nurMarkierte, const Zeilenmarkierung& markierung);

// What the window says after a run that did not print (its refusal or failure) and the run's
// warning, in this order; a printed run's report is the window's own, as it may open the file.
std::vector<Meldung> meldungenNachDruck(const PrintResult& ergebnis);

// The printer list is read again after a run whose printer had gone.
bool druckerlisteVeraltet(const PrintResult& ergebnis);

} // namespace jurix
