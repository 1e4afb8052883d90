#pragma once

#include "Mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jurix {

// A square grid of modules indexed column first: (x, y) is column x, row y.
class T2DBooleanArray {
public:
    T2DBooleanArray() = default;
    explicit T2DBooleanArray(int size)
        : m_size(size),
          m_cells(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0) {}

    int Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    bool operator()(int x, int y) const { return m_cells[Index(x, y)] != 0; }
    void Set(int x, int y, bool dark) { m_cells[Index(x, y)] = dark ? 1 : 0; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_size) +
               static_cast<std::size_t>(y);
    }

    int m_size = 0;
    std::vector<std::uint8_t> m_cells;
};

// One complete encoding at level L; the empty grid when no symbol could be made.
T2DBooleanArray EncodeToModuleGrid(const std::u16string& text, TQRCodeEncoding encoding);

// Whether the text fits a symbol, and which: the version (1 to 40) of the symbol that
// EncodeToModuleGrid would make of it, found without making it; none when the text is too long
// for every version.
std::optional<int> FittingVersion(const std::u16string& text, TQRCodeEncoding encoding);

// The QR encoder as the rest of the program sees it: set a text, an encoding option and the
// width of the quiet zone, read back the modules. Every change of a setting encodes again at
// once; reading never encodes.
class TQRCodeGenerator {
public:
    static constexpr int DefaultQuietZone = 4;
    static constexpr int MaxQuietZone = 100;

    const std::u16string& Data() const { return m_data; }
    void SetData(const std::u16string& data);
    TQRCodeEncoding Encoding() const { return m_encoding; }
    void SetEncoding(TQRCodeEncoding encoding);
    int QuietZone() const { return m_quietZone; }
    // Values outside 0 ... 100 are ignored.
    void SetQuietZone(int quietZone);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    // Row first; the quiet zone and everything outside the grid read as light.
    bool IsBlack(int row, int column) const { return GetIsBlack(row, column); }
    bool GetIsBlack(int row, int column) const;

private:
    void RebuildSymbol();

    std::u16string m_data;
    int m_rows = 0;
    int m_columns = 0;
    TQRCodeEncoding m_encoding = qrAuto;
    int m_quietZone = DefaultQuietZone;
    T2DBooleanArray m_elements;
};

} // namespace jurix
