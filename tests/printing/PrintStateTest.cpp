/*
 * Checks the millimetre rule, which turns a length into device units as millimetres / 25.4 ×
 * density, rounds exact halves to even and saturates at the 32-bit limits. It also checks the
 * per-axis forms that use the state's two densities, and computeLabelPosition, which places a
 * label from margins, pitches, a 1-based cursor and the offsets.
 */
#include "printing/PrintState.h"

#include <gtest/gtest.h>

#include <limits>

namespace jurix {
namespace {

struct Conversion {
    long double millimetres;
    long double density;
    std::int32_t expected;
};

TEST(MillimetreRule, ConvertsTheWorkedExamples) {
    // Example: 26.6 / 25.4 × 600 = 628.3 gives 628, and -2 mm gives -47.2, which rounds to -47.
    const Conversion cases[] = {
        {5, 600, 118},  {22, 600, 520},   {43, 600, 1016},   {26.6, 600, 628},  {5, 300, 59},
        {22, 300, 260}, {22, 96, 83},     {0, 600, 0},       {-2, 600, -47},    {10, 600, 236},
        {10, 300, 118}, {36.6, 600, 865}, {51.6, 600, 1219}, {48.6, 600, 1148}, {13, 600, 307},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(millimetreToDevice(c.millimetres, c.density), c.expected)
            << static_cast<double>(c.millimetres) << " mm at " << static_cast<double>(c.density);
    }
}

TEST(MillimetreRule, RoundsExactHalvesToEven) {
    // Half an inch is exactly 0.5 device units at one pixel per inch, and 63.5 mm is exactly
    // 2.5 inches.
    const long double halfInch = 25.4L / 2;
    // At density 3 a half inch is 1.5 and rounds to 2; at density 5 it is 2.5 and also rounds to
    // 2. Negatives mirror this, so -1.5 becomes -2.
    const Conversion cases[] = {
        {halfInch, 1, 0}, {halfInch, 3, 2}, {halfInch, 5, 2},  {halfInch, 7, 4},
        {63.5, 1, 2},     {63.5, 3, 8},     {-halfInch, 1, 0}, {-halfInch, 3, -2},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(millimetreToDevice(c.millimetres, c.density), c.expected)
            << static_cast<double>(c.millimetres) << " mm at " << static_cast<double>(c.density);
    }
}

TEST(MillimetreRule, DensitiesPerAxis) {
    PrintState state;
    state.densityX = 600;
    state.densityY = 300;
    EXPECT_EQ(horizontalToDevice(state, 10), 236);
    EXPECT_EQ(verticalToDevice(state, 10), 118);
    EXPECT_EQ(horizontalToDevice(state, 22), 520);
    EXPECT_EQ(verticalToDevice(state, 22), 260);
}

TEST(MillimetreRule, HugeValuesStayInRange) {
    // Far beyond the int32 range, the result clamps to the limits instead of overflowing.
    EXPECT_EQ(millimetreToDevice(1e30L, 600), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(millimetreToDevice(-1e30L, 600), std::numeric_limits<std::int32_t>::min());
}

TEST(LabelOrigin, FollowsCursorGeometryAndOffsets) {
    PrintState state;
    state.columnPitch = 97.0;
    state.rowPitch = 42.3;
    state.topMargin = 21.6;
    state.leftMargin = 8.0;
    state.labelRow = 6;
    state.labelColumn = 2;
    // Column 2 and row 6 count from 1: left = 8 + 1 × 97 = 105, and top = 21.6 + 5 × 42.3 = 233.1.
    computeLabelPosition(state);
    EXPECT_DOUBLE_EQ(state.labelLeft, 105.0);
    EXPECT_DOUBLE_EQ(state.labelTop, 233.1);

    state.offsetX = 3;
    state.offsetY = -2;
    // A fresh computation adds the offsets in millimetres rather than shifting the earlier result
    // again: 105 + 3 and 233.1 - 2.
    computeLabelPosition(state);
    EXPECT_DOUBLE_EQ(state.labelLeft, 108.0);
    EXPECT_DOUBLE_EQ(state.labelTop, 231.1);
}

} // namespace
} // namespace jurix
