#pragma once

#include "BitArray.h"
#include "ByteMatrix.h"
#include "Version.h"

#include <array>

namespace jurix {

struct TCell {
    int x;
    int y;
};

// Places function patterns, format and version information and the (masked) data bits into a
// symbol's matrix. A failed consistency check sets MatrixUtilError and the building goes on.
class TMatrixUtil {
public:
    bool MatrixUtilError() const { return m_matrixUtilError; }

    void BuildMatrix(const TBitArray& dataBits, const TErrorCorrectionLevel& ecLevel, int version,
                     int maskPattern, TByteMatrix& matrix);

    // Everything but the data: the cells left empty afterwards are the data cells.
    void EmbedFunctionPatterns(const TErrorCorrectionLevel& ecLevel, int version, int maskPattern,
                               TByteMatrix& matrix);
    // The data bits in the two-column zigzag from the bottom right; -1 leaves them unmasked.
    void EmbedDataBits(const TBitArray& dataBits, int maskPattern, TByteMatrix& matrix);

    // Visits the empty cells in the order the data bits fill them: two-column strips from the
    // right, upwards and downwards in turn, the vertical timing column skipped.
    template <typename Visit> static void ForEachDataCell(const TByteMatrix& matrix, Visit visit) {
        const int w = matrix.Width();
        const int h = matrix.Height();
        int direction = -1;
        int x = w - 1;
        int y = h - 1;
        while (x > 0) {
            if (x == 6) {
                x = 5;
            }
            while (y >= 0 && y < h) {
                const std::uint8_t* row = matrix.Row(y);
                for (int xx = x; xx >= x - 1; --xx) {
                    if (row[xx] == TByteMatrix::Empty) {
                        visit(xx, y);
                    }
                }
                y += direction;
            }
            direction = -direction;
            y += direction;
            x -= 2;
        }
    }

    // The 15-bit format word, most significant bit first: level and mask, BCH(15,5), xor 0x5412.
    static void FormatInfoBits(const TErrorCorrectionLevel& ecLevel, int maskPattern,
                               TBitArray& bits);
    // The same word as a number, bit 0 the least significant.
    static int FormatInfoWord(const TErrorCorrectionLevel& ecLevel, int maskPattern);
    // The 18-bit version word: version number and BCH(18,6).
    static void VersionInfoBits(int version, TBitArray& bits);
    static int CalculateBCHCode(int value, int poly);
    // The two cells that carry bit i (0 = least significant) of the format word.
    static std::array<TCell, 2> FormatInfoCells(int bit, int size);

private:
    void EmbedPattern(int left, int top, int width, int height, const std::uint8_t* pattern,
                      TByteMatrix& matrix);
    void EmbedFinderPatterns(TByteMatrix& matrix);
    void EmbedSeparators(TByteMatrix& matrix);
    void EmbedDarkModule(TByteMatrix& matrix);
    void EmbedAlignmentPatterns(int version, TByteMatrix& matrix);
    static void EmbedTimingPatterns(TByteMatrix& matrix);
    static void EmbedFormatInfo(const TErrorCorrectionLevel& ecLevel, int maskPattern,
                                TByteMatrix& matrix);
    static void EmbedVersionInfo(int version, TByteMatrix& matrix);

    bool m_matrixUtilError = false;
};

} // namespace jurix
