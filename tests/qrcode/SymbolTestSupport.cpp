/*
 * Helpers the QR tests share: a plain mask penalty to check the fast scorer against, a reader that
 * recovers codewords from a finished symbol, and an Encode wrapper at level 1. ReadCodewords
 * rebuilds the function patterns to tell data cells from the rest. It then walks the data cells in
 * the zigzag placement order and undoes the mask to recover the bits. Encode returns the symbol
 * even when the text does not fit, and such a symbol has a null matrix.
 */
#include "SymbolTestSupport.h"

#include "qrcode/Encoder.h"
#include "qrcode/MaskUtil.h"
#include "qrcode/MatrixUtil.h"

#include <cmath>

namespace jurix::testing {
namespace {

int Cell(const TByteMatrix& m, int x, int y, bool transposed) {
    // Swapping x and y lets the row code score columns as well.
    return transposed ? m.Get(y, x) : m.Get(x, y);
}

int RunsAndFinders(const TByteMatrix& m, bool transposed) {
    const int n = m.Width();
    int penalty = 0;
    for (int y = 0; y < n; ++y) {
        int run = 1;
        // Running x up to n, past the last cell, closes the final run of each line so it is scored
        // too.
        for (int x = 1; x <= n; ++x) {
            if (x < n && Cell(m, x, y, transposed) == Cell(m, x - 1, y, transposed)) {
                ++run;
                continue;
            }
            if (run >= 5) {
                // A run of 5 scores 3 and a run of 7 scores 5.
                penalty += run - 2;
            }
            run = 1;
        }
        for (int x = 0; x + 6 < n; ++x) {
            const int pattern[7] = {1, 0, 1, 1, 1, 0, 1};
            bool match = true;
            for (int i = 0; i < 7; ++i) {
                match = match && Cell(m, x + i, y, transposed) == pattern[i];
            }
            if (!match) {
                continue;
            }
            // Both neighbours need four light cells inside the matrix; cells beyond the edge do
            // not count as light.
            bool after = x + 10 < n;
            for (int i = 7; after && i <= 10; ++i) {
                after = Cell(m, x + i, y, transposed) == 0;
            }
            bool before = x >= 4;
            for (int i = 1; before && i <= 4; ++i) {
                before = Cell(m, x - i, y, transposed) == 0;
            }
            // A match scores 40 once, even when both sides are light.
            if (after || before) {
                penalty += 40;
            }
        }
    }
    return penalty;
}

} // namespace

int ReferencePenalty(const TByteMatrix& m) {
    const int n = m.Width();
    int penalty = RunsAndFinders(m, false) + RunsAndFinders(m, true);
    int dark = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            dark += m.Get(x, y) == 1 ? 1 : 0;
            // Overlapping 2 x 2 blocks each count, so a 3 x 3 dark square scores four times 3.
            if (x + 1 < n && y + 1 < n && m.Get(x, y) == m.Get(x + 1, y) &&
                m.Get(x, y) == m.Get(x, y + 1) && m.Get(x, y) == m.Get(x + 1, y + 1)) {
                penalty += 3;
            }
        }
    }
    const double percent = 100.0 * dark / (n * n);
    // This term is at most 1. It is 1 only when the dark share is below 25 or above 75 percent,
    // since nearbyint rounds exactly 0.5 to even, giving 0.
    return penalty + static_cast<int>(std::nearbyint(std::fabs(percent - 50.0) / 50.0));
}

std::vector<int> ReadCodewords(const TQRCode& symbol) {
    // The symbol must have a matrix; a text that did not fit leaves it null.
    const TByteMatrix& matrix = *symbol.Matrix();
    const int n = matrix.Width();
    TByteMatrix functionCells(n, n);
    TMatrixUtil builder;
    builder.EmbedFunctionPatterns(*symbol.ECLevel(), symbol.Version(), symbol.MaskPattern(),
                                  functionCells);
    std::vector<int> bits;
    bool upwards = true;
    // Column pairs run from the right edge leftward, and the vertical timing column 6 is skipped
    // by moving that pair one column left.
    for (int right = n - 1; right > 0; right -= 2) {
        if (right == 6) {
            right = 5;
        }
        for (int step = 0; step < n; ++step) {
            const int y = upwards ? n - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                // Cells the function patterns wrote are not data; only the cells left at -1 carry
                // bits.
                if (functionCells.Get(x, y) != -1) {
                    continue;
                }
                const bool masked = TMaskUtil::GetDataMaskBit(symbol.MaskPattern(), x, y);
                // XOR with the mask bit undoes the mask and gives the bit as placed.
                bits.push_back(matrix.Get(x, y) ^ (masked ? 1 : 0));
            }
        }
        upwards = !upwards;
    }
    std::vector<int> codewords;
    // Leftover bits short of a full byte are the remainder cells and are dropped.
    for (std::size_t i = 0; i + 8 <= bits.size(); i += 8) {
        int byte = 0;
        for (std::size_t j = 0; j < 8; ++j) {
            byte = (byte << 1) | bits[i + j];
        }
        codewords.push_back(byte);
    }
    return codewords;
}

TQRCode Encode(const std::u16string& text, int encodingOption) {
    TEncoder encoder;
    TQRCode symbol;
    // Level 1 always, matching the L used to rebuild matrices in MatrixTest.
    encoder.EncodeText(text, encodingOption, TErrorCorrectionLevel(1), symbol);
    return symbol;
}

} // namespace jurix::testing
