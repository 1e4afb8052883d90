#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jurix {

// The square module grid of a symbol. Cells: 0 light, 1 dark, 255 empty (not yet decided).
// Coordinates are column (x) first, row (y) second; none of the accessors checks them.
class TByteMatrix {
public:
    static constexpr std::uint8_t Empty = 255;

    TByteMatrix(int width, int height)
        : m_width(width), m_height(height),
          m_bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // An empty cell reads as -1.
    int Get(int x, int y) const {
        const std::uint8_t v = m_bytes[Index(x, y)];
        return v == Empty ? -1 : v;
    }
    void SetBoolean(int x, int y, bool value) { m_bytes[Index(x, y)] = value ? 1 : 0; }
    void SetInteger(int x, int y, int value) {
        m_bytes[Index(x, y)] = static_cast<std::uint8_t>(value & 0xFF);
    }
    void Clear(std::uint8_t value);

    // The cells themselves, row after row, for the readers that scan the whole matrix.
    std::span<const std::uint8_t> GetArray() const { return m_bytes; }
    std::span<std::uint8_t> GetArray() { return m_bytes; }
    const std::uint8_t* Row(int y) const { return m_bytes.data() + Index(0, y); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace jurix
