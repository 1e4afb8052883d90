/*
 * Builds a symbol's module matrix in two passes. EmbedFunctionPatterns first clears every cell to
 * empty, then lays down the fixed patterns, the format word and the version word. EmbedDataBits
 * then walks the cells still empty, in ForEachDataCell order, and writes one data bit into each,
 * inverted where the mask says so. The empty marker is the state that links the passes: placements
 * that test it refuse to overwrite, and the data walk treats whatever stays empty as data. A
 * failed check only sets m_matrixUtilError and building carries on, so callers must read
 * MatrixUtilError afterwards.
 */
#include "MatrixUtil.h"

#include "MaskUtil.h"

#include <bit>

namespace jurix {
namespace {

constexpr std::uint8_t FinderPattern[7 * 7] = {
    1, 1, 1, 1, 1, 1, 1, //
    1, 0, 0, 0, 0, 0, 1, //
    1, 0, 1, 1, 1, 0, 1, //
    1, 0, 1, 1, 1, 0, 1, //
    1, 0, 1, 1, 1, 0, 1, //
    1, 0, 0, 0, 0, 0, 1, //
    1, 1, 1, 1, 1, 1, 1, //
};

constexpr std::uint8_t AlignmentPattern[5 * 5] = {
    1, 1, 1, 1, 1, //
    1, 0, 0, 0, 1, //
    1, 0, 1, 0, 1, //
    1, 0, 0, 0, 1, //
    1, 1, 1, 1, 1, //
};

constexpr std::uint8_t SeparatorPattern[8] = {0, 0, 0, 0, 0, 0, 0, 0};

constexpr int FormatInfoPoly = 0x537;
constexpr int FormatInfoMaskPattern = 0x5412;
constexpr int VersionInfoPoly = 0x1F25;

// Format information positions of the first copy, in bit order 0 ... 14.
constexpr TCell FormatInfoCoordinates[15] = {
    {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
    {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8},
};

// Counts the bits up to and including the highest set bit: 0 for 0, 4 for 0b1011.
int SignificantBits(int value) {
    return std::bit_width(static_cast<unsigned>(value));
}

bool IsEmpty(const TByteMatrix& matrix, int x, int y) {
    return matrix.Get(x, y) == -1;
}

} // namespace

void TMatrixUtil::BuildMatrix(const TBitArray& dataBits, const TErrorCorrectionLevel& ecLevel,
                              int version, int maskPattern, TByteMatrix& matrix) {
    // Function patterns must come first, because the data walk writes only the cells they left
    // empty.
    EmbedFunctionPatterns(ecLevel, version, maskPattern, matrix);
    EmbedDataBits(dataBits, maskPattern, matrix);
}

void TMatrixUtil::EmbedFunctionPatterns(const TErrorCorrectionLevel& ecLevel, int version,
                                        int maskPattern, TByteMatrix& matrix) {
    // Every later IsEmpty test depends on this reset; without it, cells from a previous build
    // would read as occupied.
    matrix.Clear(TByteMatrix::Empty);
    EmbedFinderPatterns(matrix);
    EmbedSeparators(matrix);
    // Only a light value already in that cell counts as a clash; an empty or dark cell is
    // overwritten with dark.
    EmbedDarkModule(matrix);
    EmbedAlignmentPatterns(version, matrix);
    EmbedTimingPatterns(matrix);
    // Format cells are written without any emptiness test, so they overwrite whatever those cells
    // hold at this point.
    EmbedFormatInfo(ecLevel, maskPattern, matrix);
    EmbedVersionInfo(version, matrix);
}

void TMatrixUtil::EmbedPattern(int left, int top, int width, int height,
                               const std::uint8_t* pattern, TByteMatrix& matrix) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // On the first occupied cell the pattern stops half written, and only the error flag
            // records it; the cells already copied stay.
            if (!IsEmpty(matrix, left + x, top + y)) {
                m_matrixUtilError = true;
                return;
            }
            matrix.SetInteger(left + x, top + y, pattern[y * width + x]);
        }
    }
}

void TMatrixUtil::EmbedFinderPatterns(TByteMatrix& matrix) {
    const int w = matrix.Width();
    EmbedPattern(0, 0, 7, 7, FinderPattern, matrix);
    EmbedPattern(w - 7, 0, 7, 7, FinderPattern, matrix);
    EmbedPattern(0, w - 7, 7, 7, FinderPattern, matrix);
}

void TMatrixUtil::EmbedSeparators(TByteMatrix& matrix) {
    const int w = matrix.Width();
    const int h = matrix.Height();
    // Horizontal strips of eight light cells come first, then vertical strips of seven; the corner
    // cell each pair shares is covered only by the horizontal strip, so the strips never clash
    // with each other.
    EmbedPattern(0, 7, 8, 1, SeparatorPattern, matrix);
    EmbedPattern(w - 8, 7, 8, 1, SeparatorPattern, matrix);
    EmbedPattern(0, w - 8, 8, 1, SeparatorPattern, matrix);
    EmbedPattern(7, 0, 1, 7, SeparatorPattern, matrix);
    EmbedPattern(w - 8, 0, 1, 7, SeparatorPattern, matrix);
    EmbedPattern(7, h - 7, 1, 7, SeparatorPattern, matrix);
}

void TMatrixUtil::EmbedDarkModule(TByteMatrix& matrix) {
    const int y = matrix.Height() - 8;
    if (matrix.Get(8, y) == 0) {
        m_matrixUtilError = true;
        return;
    }
    matrix.SetInteger(8, y, 1);
}

void TMatrixUtil::EmbedAlignmentPatterns(int version, TByteMatrix& matrix) {
    const std::optional<TVersion> info = TVersion::GetVersionForNumber(version);
    // Version 1 gets no alignment patterns, and an unknown version number gets none either.
    if (!info || version < 2) {
        return;
    }
    const std::span<const int> centers = info->AlignmentPatternCenters();
    for (const int y : centers) {
        for (const int x : centers) {
            // Centres on a finder pattern are already set and so skipped; those on the timing
            // row or column are placed, because the timing patterns come later.
            if (IsEmpty(matrix, x, y)) {
                EmbedPattern(x - 2, y - 2, 5, 5, AlignmentPattern, matrix);
            }
        }
    }
}

void TMatrixUtil::EmbedTimingPatterns(TByteMatrix& matrix) {
    for (int i = 8; i < matrix.Width() - 8; ++i) {
        // Even indices are dark: i = 8 gives 1 and i = 9 gives 0. Cells already taken by alignment
        // patterns keep their value.
        const int bit = (i + 1) % 2;
        if (IsEmpty(matrix, i, 6)) {
            matrix.SetInteger(i, 6, bit);
        }
        if (IsEmpty(matrix, 6, i)) {
            matrix.SetInteger(6, i, bit);
        }
    }
}

std::array<TCell, 2> TMatrixUtil::FormatInfoCells(int bit, int size) {
    // In the second copy, bits 0 to 7 run leftwards along row 8 from the right edge, and bits 8 to
    // 14 run down column 8, starting seven cells above the bottom. For size 21, bit 0 lands at
    // (20, 8) and bit 14 at (8, 20). The first copy skips row 6 and column 6.
    const TCell second = bit < 8 ? TCell{size - 1 - bit, 8} : TCell{8, size - 7 + (bit - 8)};
    return {FormatInfoCoordinates[bit], second};
}

void TMatrixUtil::EmbedFormatInfo(const TErrorCorrectionLevel& ecLevel, int maskPattern,
                                  TByteMatrix& matrix) {
    const int word = FormatInfoWord(ecLevel, maskPattern);
    for (int i = 0; i < 15; ++i) {
        const bool bit = (word >> i) & 1;
        for (const TCell& cell : FormatInfoCells(i, matrix.Width())) {
            matrix.SetBoolean(cell.x, cell.y, bit);
        }
    }
}

void TMatrixUtil::EmbedVersionInfo(int version, TByteMatrix& matrix) {
    if (version < 7) {
        return;
    }
    TBitArray bits;
    VersionInfoBits(version, bits);
    const int h = matrix.Height();
    // Starting at the last appended bit puts the least significant bit of the 18-bit word at (0, h
    // - 11) and its mirror at (h - 11, 0); the 6 x 3 cells use all 18 bits.
    int bitIndex = bits.GetSize() - 1;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 3; ++j) {
            const bool bit = bits.Get(bitIndex--);
            matrix.SetBoolean(i, h - 11 + j, bit);
            matrix.SetBoolean(h - 11 + j, i, bit);
        }
    }
}

void TMatrixUtil::EmbedDataBits(const TBitArray& dataBits, int maskPattern, TByteMatrix& matrix) {
    const int total = dataBits.GetSize();
    int bitIndex = 0;
    // Each cell is tested before it is written, so writing while walking changes nothing.
    ForEachDataCell(matrix, [&](int x, int y) {
        // Cells past the end of the data get a light bit before masking, so surplus cells are
        // still filled and masked.
        bool bit = bitIndex < total && dataBits.Get(bitIndex);
        // Counted for every visited cell, so after the walk bitIndex equals the number of data
        // cells.
        ++bitIndex;
        if (maskPattern != -1 && TMaskUtil::GetDataMaskBit(maskPattern, x, y)) {
            bit = !bit;
        }
        matrix.SetBoolean(x, y, bit);
    });
    // When there are fewer data cells than bits, the extra bits are dropped and only the flag
    // reports it.
    if (bitIndex < total) {
        m_matrixUtilError = true;
    }
}

// Computes the remainder of value, shifted up by the degree of poly, divided by poly over GF(2).
// Each step xors poly aligned under the top bit until the value is shorter than poly. With poly
// 0b1011 and value 1: the shift gives 0b1000, and xor 0b1011 leaves 0b0011 = 3. A value of 0 gives
// 0.
int TMatrixUtil::CalculateBCHCode(int value, int poly) {
    const int polyBits = SignificantBits(poly);
    value <<= polyBits - 1;
    while (SignificantBits(value) >= polyBits) {
        value ^= poly << (SignificantBits(value) - polyBits);
    }
    return value;
}

void TMatrixUtil::FormatInfoBits(const TErrorCorrectionLevel& ecLevel, int maskPattern,
                                 TBitArray& bits) {
    // Two level bits sit above three mask bits, five bits in all; a mask outside 0 to 7 would
    // spill into the level bits.
    const int typeInfo = ecLevel.Bits() * 8 + maskPattern;
    bits.AppendBits(typeInfo, 5);
    bits.AppendBits(CalculateBCHCode(typeInfo, FormatInfoPoly), 10);
    TBitArray maskBits;
    maskBits.AppendBits(FormatInfoMaskPattern, 15);
    // Both arrays hold 15 bits, so the xor covers the whole word.
    bits.XorOperation(maskBits);
}

int TMatrixUtil::FormatInfoWord(const TErrorCorrectionLevel& ecLevel, int maskPattern) {
    TBitArray bits;
    FormatInfoBits(ecLevel, maskPattern, bits);
    int word = 0;
    for (int i = 0; i < bits.GetSize(); ++i) {
        // The first bit appended becomes the most significant, so bit 0 of the result is the last
        // bit of FormatInfoBits.
        word = (word << 1) | (bits.Get(i) ? 1 : 0);
    }
    return word;
}

void TMatrixUtil::VersionInfoBits(int version, TBitArray& bits) {
    // Six version bits followed by the 12-bit remainder make the 18 bits that EmbedVersionInfo
    // reads from the end.
    bits.AppendBits(version, 6);
    bits.AppendBits(CalculateBCHCode(version, VersionInfoPoly), 12);
}

} // namespace jurix
