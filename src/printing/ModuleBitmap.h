#pragma once

#include "table/JudgeTable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace jurix {

// A row's QR code, one pixel per module: black 0x000000 for a dark module, white 0xFFFFFF for
// a light one. Pixels run row by row, top to bottom.
class ModuleBitmap {
public:
    static constexpr std::uint32_t Black = 0x000000;
    static constexpr std::uint32_t White = 0xFFFFFF;

    // Every pixel white.
    void setSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint32_t pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t color) { m_pixels[index(x, y)] = color; }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

// Encodes the row's payload (UTF-8 behind a byte-order mark, no quiet zone) and returns its
// modules; 0 x 0 when no symbol holds the payload.
ModuleBitmap moduleBitmapOf(const TableRow& row);

} // namespace jurix
