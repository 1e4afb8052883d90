#include "app/Zeilenmarkierung.h"

#include <algorithm>

namespace jurix {

void Zeilenmarkierung::klick(int zeile) {
    m_zeilen = {zeile};
    m_anker = zeile;
}

void Zeilenmarkierung::strgKlick(int zeile) {
    if (!m_zeilen.erase(zeile)) {
        m_zeilen.insert(zeile);
    }
    m_anker = zeile;
}

void Zeilenmarkierung::umschaltKlick(int zeile) {
    if (m_anker == 0) {
        klick(zeile);
        return;
    }
    // The range replaces the marks, as in every list of the desktop; the anchor stays.
    m_zeilen.clear();
    for (int z = std::min(m_anker, zeile); z <= std::max(m_anker, zeile); ++z) {
        m_zeilen.insert(z);
    }
}

void Zeilenmarkierung::leeren() {
    m_zeilen.clear();
    m_anker = 0;
}

void Zeilenmarkierung::zeilenzahl(int zeilen) {
    if (zeilen < m_zeilenzahl) {
        leeren();
    }
    m_zeilenzahl = zeilen;
}

} // namespace jurix
