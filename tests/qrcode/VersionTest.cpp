/*
 * Checks the QR version table against facts worked out independently of it: lookups by number, the
 * smallest version picked for a bit count at level L, block counts, sample rows of the block
 * table, and the alignment centres. The geometry test draws only the function patterns into an
 * empty matrix with TMatrixUtil and counts the cells still at -1 as data modules, so the table and
 * the pattern builder are checked against each other. The alignment test rebuilds the centres from
 * a spacing formula instead of a stored list.
 */
#include "qrcode/Version.h"
#include "qrcode/MatrixUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace jurix {
namespace {

// Every "level L" expectation in these tests is built from this value.
const TErrorCorrectionLevel L(1);

TEST(Version, LookUpByNumber) {
    // Only numbers 1 to 40 give a version; outside that range the lookup yields an empty result.
    EXPECT_FALSE(TVersion::GetVersionForNumber(0));
    EXPECT_FALSE(TVersion::GetVersionForNumber(41));
    const TVersion v1 = *TVersion::GetVersionForNumber(1);
    EXPECT_TRUE(v1.AlignmentPatternCenters().empty());
    EXPECT_EQ(v1.GetTotalCodewords(), 26);
    EXPECT_EQ(v1.ECCodewords(), 7);
    EXPECT_EQ(v1.GetDimensionForVersion(), 21);
    EXPECT_EQ(TVersion::GetVersionForNumber(40)->GetDimensionForVersion(), 177);
    EXPECT_EQ(TVersion::GetVersionForNumber(40)->GetTotalCodewords(), 3706);
}

struct ChooseCase {
    int bits;
    int version; // 0: none
};

// The limits are data codewords times 8: version 1 holds 19 at this level, so 152 bits still fit
// and 153 need version 2; version 40 holds 19 × 118 + 6 × 119 = 2956, so 23648 is the most any
// version takes.
TEST(Version, ChoosesTheSmallestVersionAtLevelL) {
    const std::vector<ChooseCase> cases = {
        {0, 1}, {152, 1}, {153, 2}, {272, 2}, {273, 3}, {23648, 40}, {23649, 0},
    };
    for (const ChooseCase& c : cases) {
        const auto version = TVersion::ChooseVersion(c.bits, L);
        // An empty result is counted as 0, the case table's mark for "no version fits".
        EXPECT_EQ(version ? version->VersionNumber() : 0, c.version) << c.bits << " bits";
    }
}

TEST(Version, NumberOfBlocksAtLevelL) {
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {5, 1}, {6, 2}, {10, 4}, {40, 25}};
    for (const auto& [version, blocks] : cases) {
        EXPECT_EQ(TVersion::GetVersionForNumber(version)->GetECBlocksForLevel(L).GetNumBlocks(),
                  blocks);
    }
}

// Rows of the standard's table, written out: (ec per block, count x data, count x data).
TEST(Version, SampleRowsOfTheBlockTable) {
    struct Row {
        int version;
        int level;
        int ecPerBlock;
        int count1, data1, count2, data2;
    };
    const std::vector<Row> rows = {
        {1, 0, 7, 1, 19, 0, 0},      {1, 3, 17, 1, 9, 0, 0},       {5, 2, 18, 2, 15, 2, 16},
        {5, 3, 22, 2, 11, 2, 12},    {7, 1, 18, 4, 31, 0, 0},      {7, 3, 26, 4, 13, 1, 14},
        {10, 0, 18, 2, 68, 2, 69},   {10, 2, 24, 6, 19, 2, 20},    {25, 0, 26, 8, 106, 4, 107},
        {25, 1, 28, 8, 47, 13, 48},  {40, 0, 30, 19, 118, 6, 119}, {40, 1, 28, 18, 47, 31, 48},
        {40, 2, 30, 34, 24, 34, 25}, {40, 3, 30, 20, 15, 61, 16},
    };
    for (const Row& row : rows) {
        const TVersion version = *TVersion::GetVersionForNumber(row.version);
        // The level is used directly as the index, so row.level follows the order of AllECBlocks.
        const TECBlocks& blocks = version.AllECBlocks()[static_cast<std::size_t>(row.level)];
        const auto runs = blocks.GetECBlocks();
        EXPECT_EQ(blocks.GetECCodewordsPerBlock(), row.ecPerBlock) << row.version;
        // Stops the case here because runs[1] is read below only when two runs are expected.
        ASSERT_EQ(runs.size(), row.count2 > 0 ? 2U : 1U) << row.version;
        EXPECT_EQ(runs[0].GetCount(), row.count1);
        EXPECT_EQ(runs[0].GetDataCodewords(), row.data1);
        if (row.count2 > 0) {
            EXPECT_EQ(runs[1].GetCount(), row.count2);
            EXPECT_EQ(runs[1].GetDataCodewords(), row.data2);
        }
    }
}

// Every level of every version must add up to the codewords the symbol's data area holds,
// and its blocks must be the sizes that follow from the totals alone.
TEST(Version, BlockTableAgreesWithTheSymbolGeometry) {
    for (int v = 1; v <= 40; ++v) {
        const TVersion version = *TVersion::GetVersionForNumber(v);
        const int size = version.GetDimensionForVersion();
        TByteMatrix matrix(size, size);
        TMatrixUtil builder;
        // Only function patterns are drawn here, so every cell left at -1 is free for data.
        builder.EmbedFunctionPatterns(L, v, 0, matrix);
        int dataModules = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                dataModules += matrix.Get(x, y) == -1 ? 1 : 0;
            }
        }
        // Integer division drops the remainder bits: version 1's 26 codewords allow 208 to 215
        // free cells.
        EXPECT_EQ(version.GetTotalCodewords(), dataModules / 8) << "version " << v;
        EXPECT_FALSE(builder.MatrixUtilError()) << "version " << v;

        for (const TECBlocks& blocks : version.AllECBlocks()) {
            const int total = version.GetTotalCodewords();
            const int n = blocks.GetNumBlocks();
            int data = 0;
            int sum = 0;
            for (const TECB& run : blocks.GetECBlocks()) {
                data += run.GetCount() * run.GetDataCodewords();
                sum += run.GetCount() * (run.GetDataCodewords() + blocks.GetECCodewordsPerBlock());
            }
            EXPECT_EQ(sum, total) << "version " << v;
            const auto runs = blocks.GetECBlocks();
            // With total T, data D and n blocks, the short blocks hold D / n, there are T % n long
            // ones, and each block has T / n - D / n error correction codewords. Version 5, level
            // index 2: n = 4, D = 2 × 15 + 2 × 16 = 62, T = 2 × 33 + 2 × 34 = 134, giving 15, 2
            // and 33 - 15 = 18.
            EXPECT_EQ(runs[0].GetDataCodewords(), data / n) << "version " << v;
            // With a single run the product is 0, so the total must then divide evenly among the
            // blocks.
            EXPECT_EQ(runs.back().GetCount() * (runs.size() == 2 ? 1 : 0), total % n);
            EXPECT_EQ(blocks.GetECCodewordsPerBlock(), total / n - data / n) << "version " << v;
        }
    }
}

// The centres are evenly spaced from 6 to size - 7, the step an even number rounded up
// (version 32 excepted).
TEST(Version, AlignmentCentresFollowTheirSpacingRule) {
    for (int v = 2; v <= 40; ++v) {
        // The last centre is size - 7 = 4v + 10. Version 7: count 3, step (28 + 6 + 1) / 4 × 2 =
        // 16, centres 6, 22, 38. For version 32 the formula would give 28, so its 26 is set by
        // hand.
        const int count = v / 7 + 2;
        const int last = 4 * v + 10;
        const int step = v == 32 ? 26 : (v * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
        std::vector<int> expected = {6};
        // Counting i down makes the centres come out in ascending order after the leading 6.
        for (int i = count - 2; i >= 0; --i) {
            expected.push_back(last - i * step);
        }
        const auto centers = TVersion::GetVersionForNumber(v)->AlignmentPatternCenters();
        EXPECT_EQ(std::vector<int>(centers.begin(), centers.end()), expected) << "version " << v;
    }
}

} // namespace
} // namespace jurix
