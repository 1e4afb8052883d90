#pragma once

#include "table/JudgeTable.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace jurix {

// The question before the program ends with changes that no file holds.
inline constexpr std::u16string_view AenderungenFrage =
    u"Die Liste der Kampfrichter wurde geändert.\nSollen die Änderungen gespeichert werden ?";

// The judge list as it was last loaded, saved or started fresh. Ending the program asks
// before it loses a difference from it; undoing back to it asks nothing.
class Speicherstand {
public:
    void merke(const JudgeTable& tabelle);
    bool geaendert(const JudgeTable& tabelle) const;
    // Reads a file into `tabelle` through `einlesen`, which says whether it read the file whole.
    // A list without unsaved changes then takes the file's rows as its saved state; one with
    // changes keeps asking for them, and so does a list after a failed read.
    bool liesEin(const JudgeTable& tabelle, const std::function<bool()>& einlesen);

private:
    std::vector<TableRow> m_zeilen;
};

// What the answer to the question means: "Ja" saves and ends, "Nein" ends, and "Abbruch", as
// every other way out of the question, stays.
enum class EndeAntwort { Speichern, Verwerfen, Bleiben };
EndeAntwort endeAntwort(std::uint16_t ergebnisCode);

} // namespace jurix
