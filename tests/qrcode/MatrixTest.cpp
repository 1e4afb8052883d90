/*
 * Checks the matrix builder, the mask conditions, the mask penalty and the mask choice.
 * TByteMatrix cells are read with Get(x, y), column first, and hold -1 for a cell no pattern has
 * written, 0 for light and 1 for dark. Data cells are exactly the cells EmbedFunctionPatterns
 * leaves at -1. The production scorer MaskPenalty and TEncoder::SelectMaskPattern are compared
 * with ReferencePenalty and with symbols built by TMatrixUtil, mask by mask.
 */
#include "SymbolTestSupport.h"

#include "qrcode/Encoder.h"
#include "qrcode/MaskPenalty.h"
#include "qrcode/MaskUtil.h"
#include "qrcode/MatrixUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace jurix {
namespace {

// Level 1, the same level the shared Encode helper uses, so rebuilt matrices match encoded
// symbols.
const TErrorCorrectionLevel L(1);

std::string WordOf(const TBitArray& bits) {
    std::string word;
    for (int i = 0; i < bits.GetSize(); ++i) {
        word += bits.Get(i) ? '1' : '0';
    }
    return word;
}

TByteMatrix FunctionPatterns(int version) {
    const int n = 17 + 4 * version;
    TByteMatrix matrix(n, n);
    TMatrixUtil builder;
    // Mask 0 is passed only for the format words; the data cells stay at -1 because no data is
    // placed.
    builder.EmbedFunctionPatterns(L, version, 0, matrix);
    EXPECT_FALSE(builder.MatrixUtilError());
    return matrix;
}

int EmptyCells(const TByteMatrix& m) {
    int empty = 0;
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x) {
            empty += m.Get(x, y) == -1 ? 1 : 0;
        }
    }
    return empty;
}

TEST(MatrixUtil, FormatWordsAtLevelL) {
    const std::vector<std::string> expected = {
        "111011111000100", "111001011110011", "111110110101010", "111100010011101",
        "110011000101111", "110001100011000", "110110001000001", "110100101110110",
    };
    for (int mask = 0; mask < 8; ++mask) {
        TBitArray bits;
        TMatrixUtil::FormatInfoBits(L, mask, bits);
        EXPECT_EQ(WordOf(bits), expected[static_cast<std::size_t>(mask)]) << mask;
        // The 15 bits read as binary digits, index 0 first, equal the packed word, so index 0
        // holds the most significant bit.
        EXPECT_EQ(TMatrixUtil::FormatInfoWord(L, mask),
                  std::stoi(expected[static_cast<std::size_t>(mask)], nullptr, 2));
    }
}

TEST(MatrixUtil, VersionWords) {
    for (const auto& [version, word] : std::vector<std::pair<int, std::string>>{
             {7, "000111110010010100"}, {40, "101000110001101001"}}) {
        TBitArray bits;
        TMatrixUtil::VersionInfoBits(version, bits);
        EXPECT_EQ(WordOf(bits), word);
    }
}

TEST(MatrixUtil, VersionOneLayout) {
    const TByteMatrix m = FunctionPatterns(1);
    for (int i = 8; i <= 12; ++i) {
        // The timing patterns run along row 6 and column 6 between the finders and are dark at
        // even positions. Position 8 gives (8 + 1) % 2 = 1.
        EXPECT_EQ(m.Get(i, 6), (i + 1) % 2);
        EXPECT_EQ(m.Get(6, i), (i + 1) % 2);
    }
    EXPECT_EQ(m.Get(8, 13), 1); // the dark module
    // 208 free cells are 26 codewords of 8 bits, and version 1 has no remainder cells.
    EXPECT_EQ(EmptyCells(m), 208);
}

TEST(MatrixUtil, AlignmentPatternsSkipTheFinders) {
    const TByteMatrix v2 = FunctionPatterns(2);
    // The version 2 alignment pattern is centred at (18, 18): a dark centre, a light ring one cell
    // out and a dark ring two cells out.
    EXPECT_EQ(v2.Get(18, 18), 1);
    EXPECT_EQ(v2.Get(17, 18), 0);
    EXPECT_EQ(v2.Get(16, 16), 1);
    EXPECT_EQ(EmptyCells(v2), 44 * 8 + 7); // 7 remainder modules

    const TByteMatrix v7 = FunctionPatterns(7);
    // Version 7 has alignment centres at 6, 22 and 38. The three that fall on finders are left
    // out, which leaves these six.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {22, 6}, {6, 22}, {22, 22}, {38, 22}, {22, 38}, {38, 38}}) {
        EXPECT_EQ(v7.Get(x, y), 1) << x << "," << y;
        EXPECT_EQ(v7.Get(x - 1, y), 0) << x << "," << y;
        EXPECT_EQ(v7.Get(x - 2, y - 2), 1) << x << "," << y;
    }
    // The version word's bit 0 sits at (0, h - 11) and (h - 11, 0).
    EXPECT_EQ(v7.Get(0, 34), 0);
    EXPECT_EQ(v7.Get(34, 0), 0);
    // The 18-bit word is laid out three bits per column, so bit 17 lands in column 5, row 34 + 2,
    // and bit 2 in column 0, row 36.
    EXPECT_EQ(v7.Get(5, 36), 0); // bit 17, the most significant
    EXPECT_EQ(v7.Get(0, 36), 1); // bit 2
}

TEST(MatrixUtil, RemainderCellsAreLightBeforeMasking) {
    TBitArray bits;
    for (int i = 0; i < 44; ++i) {
        bits.AppendBits(0xFF, 8);
    }
    TByteMatrix m(25, 25);
    TMatrixUtil builder;
    // With mask -1 all 352 data bits of 0xFF come out dark. So the only light cells in the data
    // area are the 7 remainder cells the zigzag reaches last.
    builder.BuildMatrix(bits, L, 2, -1, m);
    EXPECT_FALSE(builder.MatrixUtilError());
    // The last cells of the zigzag end at the bottom left of the data area.
    int light = 0;
    const TByteMatrix patterns = FunctionPatterns(2);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            light += patterns.Get(x, y) == -1 && m.Get(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(light, 7);

    TMatrixUtil tooMuch;
    bits.AppendBits(1, 8);
    // A 45th codeword does not fit the 44 of version 2, so the builder sets its error flag.
    tooMuch.BuildMatrix(bits, L, 2, 0, m);
    EXPECT_TRUE(tooMuch.MatrixUtilError());
}

TEST(MaskUtil, Conditions) {
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(0, 1, 1));
    EXPECT_FALSE(TMaskUtil::GetDataMaskBit(1, 0, 1));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(2, 3, 1));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(3, 1, 2));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(4, 2, 1));
    EXPECT_FALSE(TMaskUtil::GetDataMaskBit(4, 3, 1));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(5, 6, 1));
    EXPECT_FALSE(TMaskUtil::GetDataMaskBit(5, 1, 1));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(6, 1, 1));
    EXPECT_FALSE(TMaskUtil::GetDataMaskBit(6, 1, 3));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(7, 0, 0));
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(8, 1, 1));
    // Mask numbers outside 0 to 7, here 8 and -1, report true.
    EXPECT_TRUE(TMaskUtil::GetDataMaskBit(-1, 1, 2));
}

TByteMatrix FromRows(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    TByteMatrix m(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Any character other than # is light.
            m.SetBoolean(x, y,
                         rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#');
        }
    }
    return m;
}

// Small matrices whose score is worked out by hand, one rule at a time.
TEST(MaskPenalty, RulesOnSmallMatrices) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int penalty;
    };
    const std::string checker11a = "#.#.#.#.#.#";
    const std::string checker11b = ".#.#.#.#.#.";
    std::vector<std::string> checkerboard;
    for (int i = 0; i < 11; ++i) {
        checkerboard.push_back(i % 2 == 0 ? checker11a : checker11b);
    }
    std::vector<std::string> sevenDark = checkerboard;
    sevenDark[1] = "#######.#.#"; // a run of 7: 5 points; its top-left 2 x 2 blocks: none
    std::vector<std::string> finder = checkerboard;
    finder[0] = "....#.###.#"; // four light cells, then the pattern at the right edge
    // The checkerboard has 61 of 121 cells dark, about 50.4 percent, which the dark share rule
    // rounds to no points. The altered rows keep the share well inside the zero range too.
    const std::vector<Case> cases = {
        {"checkerboard", checkerboard, 0},
        {"seven dark in a row", sevenDark, 5},
        {"finder-like pattern after four light cells", finder, 40},
    };
    for (const Case& c : cases) {
        const TByteMatrix m = FromRows(c.rows);
        EXPECT_EQ(testing::ReferencePenalty(m), c.penalty) << c.name;
        EXPECT_EQ(MaskPenalty(m), c.penalty) << c.name;
    }
}

// The word-parallel scorer against the plain one, on random matrices of every width class.
TEST(MaskPenalty, AgreesWithThePlainRulesOnRandomMatrices) {
    std::mt19937 random(1);
    // The sizes sit on both sides of 64 and 128 so every word-width class is met, and they include
    // real symbol sizes such as 21 and 177.
    for (const int n : {21, 25, 41, 61, 63, 64, 65, 101, 127, 128, 129, 177}) {
        for (int round = 0; round < 6; ++round) {
            TByteMatrix m(n, n);
            // The dark share varies from 5 to 94 percent, which reaches the dark share points as
            // well as runs and blocks.
            const int darkShare = 5 + static_cast<int>(random() % 90);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    m.SetBoolean(x, y, static_cast<int>(random() % 100) < darkShare);
                }
            }
            EXPECT_EQ(MaskPenalty(m), testing::ReferencePenalty(m)) << n;
        }
    }
}

// The mask choice scores the eight masked symbols without building them: it must pick what
// building and scoring each one would pick, the lowest mask number winning ties.
TEST(MaskChoice, PicksTheFirstLowestPenaltyOfTheBuiltSymbols) {
    std::mt19937 random(3);
    for (int round = 0; round < 120; ++round) {
        const int version = 1 + round % 40;
        const TVersion info = *TVersion::GetVersionForNumber(version);
        const int n = info.GetDimensionForVersion();
        TBitArray bits;
        for (int i = 0; i < info.GetTotalCodewords(); ++i) {
            bits.AppendBits(static_cast<int>(random() % 256), 8);
        }
        int best = -1;
        int bestPenalty = 0;
        for (int mask = 0; mask < 8; ++mask) {
            TByteMatrix m(n, n);
            TMatrixUtil builder;
            builder.BuildMatrix(bits, L, version, mask, m);
            const int penalty = testing::ReferencePenalty(m);
            // The strict less-than keeps the first mask that reaches a penalty, so a later equal
            // score never replaces it.
            if (best < 0 || penalty < bestPenalty) {
                best = mask;
                bestPenalty = penalty;
            }
        }
        // Random codewords fill the whole version, so the data area holds no padding structure.
        EXPECT_EQ(TEncoder::SelectMaskPattern(bits, L, version), best) << version;
    }
}

// The finished symbol is rendered from bit planes; it must be the matrix the builder makes
// with the chosen mask.
TEST(MaskChoice, FinishedSymbolIsTheBuildersMatrix) {
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        // The first 30 rounds keep texts short, the rest reach up to 1400 units, and all units lie
        // from 0x20 to 0x31F so byte mode appears often.
        std::u16string text(1 + random() % (round < 30 ? 120 : 1400), u' ');
        for (char16_t& c : text) {
            c = static_cast<char16_t>(0x20 + random() % 0x300);
        }
        const TQRCode symbol = testing::Encode(text, static_cast<int>(random() % 6));
        ASSERT_NE(symbol.Matrix(), nullptr);
        TBitArray bits;
        // Reading the codewords back and building again with the symbol's version and mask must
        // give back the same cells.
        for (const int codeword : testing::ReadCodewords(symbol)) {
            bits.AppendBits(codeword, 8);
        }
        const int n = symbol.Matrix()->Width();
        TByteMatrix built(n, n);
        TMatrixUtil builder;
        builder.BuildMatrix(bits, L, symbol.Version(), symbol.MaskPattern(), built);
        EXPECT_FALSE(builder.MatrixUtilError());
        EXPECT_TRUE(std::equal(built.GetArray().begin(), built.GetArray().end(),
                               symbol.Matrix()->GetArray().begin()))
            << "version " << symbol.Version();
    }
}

// Texts whose symbols score the same lowest penalty under two masks: the lower one wins.
TEST(MaskChoice, TiesGoToTheLowerMask) {
    const std::vector<std::pair<std::u16string, int>> cases = {
        {u"TGF", 3}, {u"TOF", 0}, {u"TMI", 2}, {u"TNI", 0}};
    for (const auto& [text, mask] : cases) {
        const TQRCode symbol = testing::Encode(text, qrAuto);
        const int n = symbol.Matrix()->Width();
        TBitArray bits;
        for (const int codeword : testing::ReadCodewords(symbol)) {
            bits.AppendBits(codeword, 8);
        }
        std::vector<int> penalties;
        for (int m = 0; m < 8; ++m) {
            TByteMatrix matrix(n, n);
            TMatrixUtil builder;
            builder.BuildMatrix(bits, L, symbol.Version(), m, matrix);
            penalties.push_back(testing::ReferencePenalty(matrix));
        }
        const int lowest = *std::min_element(penalties.begin(), penalties.end());
        // Exactly two masks share the lowest score, and the expected mask is one of them; the
        // symbol must carry that mask.
        EXPECT_EQ(std::count(penalties.begin(), penalties.end(), lowest), 2);
        EXPECT_EQ(penalties[static_cast<std::size_t>(mask)], lowest);
        EXPECT_EQ(symbol.MaskPattern(), mask);
    }
}

} // namespace
} // namespace jurix
