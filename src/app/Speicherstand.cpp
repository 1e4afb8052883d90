/*
 * Keeps a copy of the judge list's rows as last saved or loaded, and compares the live table with
 * it. merke copies every data row, geaendert compares the row count and then each row through
 * JudgeTable::sameCells, and liesEin wraps an import so the copy moves only when nothing was
 * pending. endeAntwort turns the result of the question before ending into one of three actions.
 */
#include "app/Speicherstand.h"

#include "messages/SchalterKind.h"

#include <algorithm>

namespace jurix {

void Speicherstand::merke(const JudgeTable& tabelle) {
    m_zeilen.clear();
    for (int r = 1; r <= tabelle.lastRow(); ++r) {
        m_zeilen.push_back(tabelle.row(r));
    }
}

bool Speicherstand::geaendert(const JudgeTable& tabelle) const {
    // The count is compared first, so a different number of rows answers at once without comparing
    // any cells.
    if (static_cast<std::size_t>(tabelle.dataRowCount()) != m_zeilen.size()) {
        return true;
    }
    for (int r = 1; r <= tabelle.lastRow(); ++r) {
        if (!JudgeTable::sameCells(tabelle.row(r), m_zeilen[static_cast<std::size_t>(r - 1)])) {
            return true;
        }
    }
    return false;
}

bool Speicherstand::liesEin(const JudgeTable& tabelle, const std::function<bool()>& einlesen) {
    // Checked before reading, because after a successful import the table differs from the copy in
    // any case.
    const bool unveraendert = !geaendert(tabelle);
    if (!einlesen()) {
        return false;
    }
    if (unveraendert) {
        merke(tabelle);
    }
    return true;
}

// Only Yes and No mean anything; any other code, for a cancel or a closed question, keeps the
// program open.
EndeAntwort endeAntwort(std::uint16_t ergebnisCode) {
    switch (ergebnisCode) {
    case ergebnis::Yes:
        return EndeAntwort::Speichern;
    case ergebnis::No:
        return EndeAntwort::Verwerfen;
    default:
        return EndeAntwort::Bleiben;
    }
}

} // namespace jurix
