#pragma once

#include "table/JudgeTable.h"

#include <cstdint>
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

private:
    std::vector<TableRow> m_zeilen;
};

// What the answer to the question means: "Ja" saves and ends, "Nein" ends, and "Abbruch", as
// every other way out of the question, stays.
enum class EndeAntwort { Speichern, Verwerfen, Bleiben };
EndeAntwort endeAntwort(std::uint16_t ergebnisCode);

} // namespace jurix
