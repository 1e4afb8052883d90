#pragma once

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
    explicit TModulePlanes(const TByteMatrix& matrix); // dark cells (value 1) become set bits

    int Size() const { return m_size; }
    void SetDark(int x, int y) {
        Set(m_rows, y, x);
        Set(m_columns, x, y);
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

// Scores the eight masked forms of one symbol without building the matrix eight times: masking
// only inverts data cells, so each form is the unmasked symbol with the mask pattern xored onto
// its data cells and the mask's own format word written.
class TMaskScorer {
public:
    explicit TMaskScorer(int size) : m_base(size), m_dataCells(size) {}

    // The matrix with every function pattern placed: its empty cells are the data cells.
    void TakeDataCells(const TByteMatrix& functionPatterns);
    // The same matrix with the data placed unmasked.
    void TakeModules(const TByteMatrix& unmasked);
    // formatWord: the 15-bit format information of this mask, bit 0 the least significant.
    int Penalty(int maskPattern, int formatWord) const;

private:
    TModulePlanes m_base;
    TModulePlanes m_dataCells;
};

} // namespace jurix
