#pragma once

#include "BitArray.h"
#include "ByteMatrix.h"

#include <array>
#include <cstdint>

namespace jurix {

// A square module matrix held as bits: one line of 64-bit words per row, and the same for the
// transposed matrix, so that every penalty rule runs on whole words at a time.
class TModulePlanes {
public:
    static constexpr int MaxSize = 177;
    static constexpr int MaxWords = 3;
    using Line = std::array<std::uint64_t, MaxWords>;

    // All modules light. Only the lines of the given size are touched.
    explicit TModulePlanes(int size);
    // Lines left unset, for a caller that writes every line in use itself.
    struct Unset {};
    TModulePlanes(int size, Unset) : m_size(size) {}
    // Words per line in use.
    int Words() const { return (m_size + 63) / 64; }
    explicit TModulePlanes(const TByteMatrix& matrix); // dark cells (value 1) become set bits
    // Copies only the lines in use; the others are never read.
    TModulePlanes(const TModulePlanes& other);
    TModulePlanes& operator=(const TModulePlanes&) = delete;

    int Size() const { return m_size; }
    void SetDark(int x, int y) {
        Set(m_rows, y, x);
        Set(m_columns, x, y);
    }
    bool IsDark(int x, int y) const {
        return (m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x / 64)] >> (x % 64)) &
               1U;
    }
    Line& Row(int y) { return m_rows[static_cast<std::size_t>(y)]; }
    Line& Column(int x) { return m_columns[static_cast<std::size_t>(x)]; }
    const Line& Row(int y) const { return m_rows[static_cast<std::size_t>(y)]; }
    const Line& Column(int x) const { return m_columns[static_cast<std::size_t>(x)]; }

    // The sum of the four penalty rules.
    int Penalty() const;

private:
    static void Set(std::array<Line, MaxSize>& lines, int line, int bit) {
        lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(bit / 64)] |=
            std::uint64_t{1} << (bit % 64);
    }

    int m_size;
    std::array<Line, MaxSize> m_rows;
    std::array<Line, MaxSize> m_columns;
};

// The penalty score of a finished matrix, function patterns included: runs of five or more,
// 2 x 2 blocks, finder-like patterns, and 1 point when fewer than 25 % or more than 75 % of the
// modules are dark.
int MaskPenalty(const TByteMatrix& matrix);

struct TSymbolTemplate;

// The eight masked forms of one symbol, scored without building the matrix eight times:
// masking only inverts data cells, so each form is the unmasked symbol with the mask pattern
// xored onto its data cells and the mask's own format word written.
class TMaskScorer {
public:
    TMaskScorer(const TSymbolTemplate& symbol, const TBitArray& dataBits);

    // False when the symbol has fewer data cells than there are bits.
    bool AllBitsPlaced() const { return m_allBitsPlaced; }
    // formatWord: the 15-bit format information of this mask, bit 0 the least significant.
    int Penalty(int maskPattern, int formatWord) const;
    // The finished matrix with this mask.
    void Render(int maskPattern, int formatWord, TByteMatrix& matrix) const;

private:
    void Mask(int maskPattern, int formatWord, TModulePlanes& masked) const;

    const TSymbolTemplate* m_symbol;
    TModulePlanes m_unmasked;
    bool m_allBitsPlaced;
};

} // namespace jurix
