#include "MaskPenalty.h"

#include "MaskUtil.h"
#include "MatrixUtil.h"
#include "SymbolTemplate.h"

#include <algorithm>

#include <bit>
#include <cmath>

namespace jurix {
namespace {

using Word = std::uint64_t;
using Line = TModulePlanes::Line;

constexpr int MaskPeriod = 12; // every mask repeats after 12 rows and after 12 columns

// For each mask and each row (or column) modulo 12, the mask bits of a whole line.
struct MaskLines {
    std::array<std::array<Line, MaskPeriod>, 8> alongRows{};    // bit x of row y
    std::array<std::array<Line, MaskPeriod>, 8> alongColumns{}; // bit y of column x
};

constexpr MaskLines MakeMaskLines() {
    MaskLines lines;
    for (int mask = 0; mask < 8; ++mask) {
        for (int r = 0; r < MaskPeriod; ++r) {
            for (int b = 0; b < TModulePlanes::MaxWords * 64; ++b) {
                const Word bit = Word{1} << (b % 64);
                const auto m = static_cast<std::size_t>(mask);
                const auto ri = static_cast<std::size_t>(r);
                const auto w = static_cast<std::size_t>(b / 64);
                if (TMaskUtil::GetDataMaskBit(mask, b, r)) {
                    lines.alongRows[m][ri][w] |= bit;
                }
                if (TMaskUtil::GetDataMaskBit(mask, r, b)) {
                    lines.alongColumns[m][ri][w] |= bit;
                }
            }
        }
    }
    return lines;
}

constexpr MaskLines MaskTable = MakeMaskLines();

// The bits of a line that lie inside a matrix of the given size.
template <int W> [[gnu::always_inline]] inline std::array<Word, W> ValidBits(int size) {
    std::array<Word, W> valid{};
    for (int k = 0; k < W; ++k) {
        const int bits = size - 64 * k;
        valid[k] = bits >= 64 ? ~Word{0} : (bits <= 0 ? 0 : (Word{1} << bits) - 1);
    }
    return valid;
}

// Line k shifted so that bit b holds what was bit b + 1, across word boundaries.
template <int W> [[gnu::always_inline]] inline Word ShiftedByOne(const Line& line, int k) {
    const Word next = k + 1 < W ? line[static_cast<std::size_t>(k) + 1] << 63 : 0;
    return (line[static_cast<std::size_t>(k)] >> 1) | next;
}

// Rules 1 and 3 along the line index, for every bit position at once. Run on the rows this
// scores the columns; run on the columns it scores the rows.
template <int W>
[[gnu::always_inline]] inline int
ScoreAlongLines(const std::array<Line, TModulePlanes::MaxSize>& lines, int n) {
    const std::array<Word, W> valid = ValidBits<W>(n);
    // equal[i]: cells i and i + 1 of a column have the same colour.
    std::array<Line, TModulePlanes::MaxSize> equal;
    for (int i = 0; i + 1 < n; ++i) {
        for (int k = 0; k < W; ++k) {
            equal[i][k] = ~(lines[i][k] ^ lines[i + 1][k]) & valid[k];
        }
    }
    int runs = 0;
    int runStarts = 0;
    for (int i = 0; i + 4 < n; ++i) {
        for (int k = 0; k < W; ++k) {
            // Five equal cells from i on; a run of n >= 5 has n - 4 of them and scores n - 2,
            // so each run adds 2 more at the window where it starts.
            const Word window = equal[i][k] & equal[i + 1][k] & equal[i + 2][k] & equal[i + 3][k];
            const Word start = i == 0 ? ~Word{0} : ~equal[i - 1][k];
            runs += std::popcount(window);
            runStarts += std::popcount(window & start);
        }
    }
    int finders = 0;
    for (int i = 0; i + 6 < n; ++i) {
        for (int k = 0; k < W; ++k) {
            const Word pattern = lines[i][k] & ~lines[i + 1][k] & lines[i + 2][k] &
                                 lines[i + 3][k] & lines[i + 4][k] & ~lines[i + 5][k] &
                                 lines[i + 6][k];
            if (pattern == 0) {
                continue;
            }
            Word light = 0;
            if (i + 10 < n) {
                light |= ~(lines[i + 7][k] | lines[i + 8][k] | lines[i + 9][k] | lines[i + 10][k]);
            }
            if (i >= 4) {
                light |= ~(lines[i - 1][k] | lines[i - 2][k] | lines[i - 3][k] | lines[i - 4][k]);
            }
            finders += std::popcount(pattern & light);
        }
    }
    return runs + 2 * runStarts + 40 * finders;
}

// Rule 2: every 2 x 2 square of one colour, overlapping ones included.
template <int W>
[[gnu::always_inline]] inline int ScoreBlocks(const std::array<Line, TModulePlanes::MaxSize>& rows,
                                              int n) {
    const std::array<Word, W> valid = ValidBits<W>(n - 1);
    int blocks = 0;
    for (int y = 0; y + 1 < n; ++y) {
        for (int k = 0; k < W; ++k) {
            const Word a = rows[y][k];
            const Word b = rows[y + 1][k];
            const Word aNext = ShiftedByOne<W>(rows[y], k);
            const Word bNext = ShiftedByOne<W>(rows[y + 1], k);
            const Word dark = a & b & aNext & bNext;
            const Word light = ~(a | b | aNext | bNext);
            blocks += std::popcount((dark | light) & valid[k]);
        }
    }
    return 3 * blocks;
}

// Rule 4: 1 point when the share of dark modules is below 25 % or above 75 %.
template <int W>
[[gnu::always_inline]] inline int ScoreBalance(const std::array<Line, TModulePlanes::MaxSize>& rows,
                                               int n) {
    int dark = 0;
    for (int y = 0; y < n; ++y) {
        for (int k = 0; k < W; ++k) {
            dark += std::popcount(rows[y][k]);
        }
    }
    const double percent = 100.0 * dark / (static_cast<double>(n) * n);
    return static_cast<int>(std::nearbyint(std::fabs(percent - 50.0) / 50.0));
}

template <int W>
[[gnu::always_inline]] inline int
ScorePlanes(const std::array<Line, TModulePlanes::MaxSize>& rows,
            const std::array<Line, TModulePlanes::MaxSize>& columns, int n) {
    return ScoreAlongLines<W>(columns, n) + ScoreAlongLines<W>(rows, n) + ScoreBlocks<W>(rows, n) +
           ScoreBalance<W>(rows, n);
}

} // namespace

TModulePlanes::TModulePlanes(int size) : m_size(size) {
    for (int i = 0; i < size; ++i) {
        m_rows[static_cast<std::size_t>(i)] = {};
        m_columns[static_cast<std::size_t>(i)] = {};
    }
}

TModulePlanes::TModulePlanes(const TModulePlanes& other) : m_size(other.m_size) {
    const auto lines = static_cast<std::ptrdiff_t>(m_size);
    std::copy(other.m_rows.begin(), other.m_rows.begin() + lines, m_rows.begin());
    std::copy(other.m_columns.begin(), other.m_columns.begin() + lines, m_columns.begin());
}

TModulePlanes::TModulePlanes(const TByteMatrix& matrix) : TModulePlanes(matrix.Width()) {
    for (int y = 0; y < m_size; ++y) {
        const std::uint8_t* row = matrix.Row(y);
        for (int x = 0; x < m_size; ++x) {
            if (row[x] == 1) {
                SetDark(x, y);
            }
        }
    }
}

// Scoring is mostly population counts: use the processor's instruction where it has one. The
// choice at load time needs the ELF loader's indirect functions, which Windows programs lack.
#if defined(__ELF__)
#define JURIX_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define JURIX_POPCOUNT_CLONES
#endif
JURIX_POPCOUNT_CLONES int TModulePlanes::Penalty() const {
    if (m_size <= 64) {
        return ScorePlanes<1>(m_rows, m_columns, m_size);
    }
    if (m_size <= 128) {
        return ScorePlanes<2>(m_rows, m_columns, m_size);
    }
    return ScorePlanes<3>(m_rows, m_columns, m_size);
}

int MaskPenalty(const TByteMatrix& matrix) {
    return TModulePlanes(matrix).Penalty();
}

TMaskScorer::TMaskScorer(const TSymbolTemplate& symbol, const TBitArray& dataBits)
    : m_symbol(&symbol), m_unmasked(symbol.functionModules),
      m_allBitsPlaced(static_cast<std::size_t>(dataBits.GetSize()) <= symbol.order.size()) {
    const int n = m_unmasked.Size();
    const std::size_t bits =
        std::min(static_cast<std::size_t>(dataBits.GetSize()), symbol.order.size());
    // Only the dark bits need placing: walk the set bits word by word.
    const std::span<const std::uint32_t> words = dataBits.GetBits();
    for (std::size_t w = 0; w * 32 < bits; ++w) {
        std::uint32_t word = words[w];
        while (word != 0) {
            const std::size_t i = w * 32 + static_cast<std::size_t>(std::countr_zero(word));
            word &= word - 1;
            if (i >= bits) {
                break;
            }
            const auto cell = static_cast<int>(symbol.order[i]);
            m_unmasked.SetDark(cell % n, cell / n);
        }
    }
}

void TMaskScorer::Mask(int maskPattern, int formatWord, TModulePlanes& masked) const {
    const int n = m_unmasked.Size();
    const auto words = static_cast<std::size_t>(m_unmasked.Words());
    const TModulePlanes& data = m_symbol->dataCells;
    const auto& alongRows = MaskTable.alongRows[static_cast<std::size_t>(maskPattern)];
    const auto& alongColumns = MaskTable.alongColumns[static_cast<std::size_t>(maskPattern)];
    int period = 0; // i % 12
    for (int i = 0; i < n; ++i, period = period + 1 == MaskPeriod ? 0 : period + 1) {
        const Line& maskRow = alongRows[static_cast<std::size_t>(period)];
        const Line& maskColumn = alongColumns[static_cast<std::size_t>(period)];
        for (std::size_t k = 0; k < words; ++k) {
            masked.Row(i)[k] = m_unmasked.Row(i)[k] ^ (data.Row(i)[k] & maskRow[k]);
            masked.Column(i)[k] = m_unmasked.Column(i)[k] ^ (data.Column(i)[k] & maskColumn[k]);
        }
    }
    for (int bit = 0; bit < 15; ++bit) {
        if ((formatWord >> bit) & 1) {
            for (const TCell& cell : TMatrixUtil::FormatInfoCells(bit, n)) {
                masked.SetDark(cell.x, cell.y);
            }
        }
    }
}

int TMaskScorer::Penalty(int maskPattern, int formatWord) const {
    TModulePlanes masked(m_unmasked.Size(), TModulePlanes::Unset{});
    Mask(maskPattern, formatWord, masked);
    return masked.Penalty();
}

void TMaskScorer::Render(int maskPattern, int formatWord, TByteMatrix& matrix) const {
    TModulePlanes masked(m_unmasked.Size(), TModulePlanes::Unset{});
    Mask(maskPattern, formatWord, masked);
    const int n = m_unmasked.Size();
    std::uint8_t* cell = matrix.GetArray().data();
    for (int y = 0; y < n; ++y) {
        const Line& row = masked.Row(y);
        for (int x = 0; x < n; ++x) {
            *cell++ =
                static_cast<std::uint8_t>((row[static_cast<std::size_t>(x / 64)] >> (x % 64)) & 1U);
        }
    }
}

} // namespace jurix
