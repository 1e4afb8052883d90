#pragma once

#include "qrcode/QRCodeGenerator.h"

#include <utility>

namespace jurix::cli {

// The symbol with its quiet zone, row first, as the generator hands it out.
class Symbol {
public:
    Symbol(T2DBooleanArray grid, int quietZone) : m_grid(std::move(grid)), m_quietZone(quietZone) {}

    bool empty() const { return m_grid.Empty(); }
    int rows() const { return m_grid.Size() + 2 * m_quietZone; }
    int columns() const { return rows(); }
    bool isBlack(int row, int column) const {
        const int r = row - m_quietZone;
        const int c = column - m_quietZone;
        return r >= 0 && c >= 0 && r < m_grid.Size() && c < m_grid.Size() && m_grid(c, r);
    }

private:
    T2DBooleanArray m_grid;
    int m_quietZone;
};

} // namespace jurix::cli
