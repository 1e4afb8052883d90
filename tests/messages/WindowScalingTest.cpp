/*
 * Checks the integer scaling of design sizes. Control lengths and fonts scale by 1024/640, rounded
 * to nearest. Window lengths and fonts scale by 1.6, truncated toward zero. Centring halves the
 * spare room and truncates.
 */
#include "shared/WindowScaling.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(WindowScaling, ControlsRoundAndWindowsTruncate) {
    struct Case {
        int design;
        int control; // × 1024 / 640, rounded
        int window;  // × 1.6, truncated
    };
    // 3 × 1.6 = 4.8 gives 5 for a control and 4 for a window. −3 gives −4.8, which rounds to −5
    // but truncates to −4.
    const Case cases[] = {
        {0, 0, 0},       {1, 2, 1},    {2, 3, 3},      {3, 5, 4},       {8, 13, 12},
        {16, 26, 25},    {31, 50, 49}, {73, 117, 116}, {404, 646, 646}, {827, 1323, 1323},
        {418, 669, 668}, {-5, -8, -8}, {-3, -5, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        EXPECT_EQ(scaleControlLength(c.design), c.control);
        EXPECT_EQ(scaleControlFontSize(c.design), c.control);
        EXPECT_EQ(scaleWindowLength(c.design), c.window);
        EXPECT_EQ(scaleWindowFontSize(c.design), c.window);
    }
    EXPECT_EQ(scaleWindowFontSize(8), 12) << "the window font of 8 points";
    EXPECT_EQ(scaleControlBounds({508, 238, 311, 14}), (WindowRect{813, 381, 498, 22}));
}

TEST(WindowScaling, CentringTruncatesAndMayGoNegative) {
    EXPECT_EQ(centreWindowOn({0, 0, 1920, 1080}, 1333, 701), (WindowPoint{293, 189}));
    EXPECT_EQ(centreWindowOn({100, 50, 1000, 700}, 646, 320), (WindowPoint{277, 240}));
    // (1024 − 1335) / 2 = −155.5 truncates to −155, and (768 − 777) / 2 = −4.5 to −4, so the
    // window reaches past the rectangle.
    EXPECT_EQ(centreWindowOn({0, 0, 1024, 768}, 1335, 777), (WindowPoint{-155, -4}));
}

} // namespace
} // namespace jurix
