#pragma once

#include <set>
#include <vector>

namespace jurix {

// The rows the user marked by their numbers in the fixed column, to print only those. A click
// marks one row, a click with Ctrl adds or removes one, a click with Shift marks the rows from
// the last clicked one to this one. The marks belong to row positions, as the numbers do.
class Zeilenmarkierung {
public:
    void klick(int zeile);
    void strgKlick(int zeile);
    void umschaltKlick(int zeile);
    void leeren();
    // The table now holds `zeilen` data rows. Once rows left it, a number may name another
    // judge, and a reprint must never go to the wrong one: the marks go. Rows added at the end
    // keep them.
    void zeilenzahl(int zeilen);

    bool markiert(int zeile) const { return m_zeilen.contains(zeile); }
    bool leer() const { return m_zeilen.empty(); }
    // In table order.
    std::vector<int> zeilen() const { return {m_zeilen.begin(), m_zeilen.end()}; }

private:
    std::set<int> m_zeilen;
    int m_anker = 0;
    int m_zeilenzahl = 0;
};

} // namespace jurix
