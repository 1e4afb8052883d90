#include "scaling/WindowScaling.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(WindowScaling, ControlsRoundAndWindowsTruncate) {
    struct Case {
        int design;
        int control; // × 1024 / 640, rounded
        int window;  // × 1.6, truncated
    };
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
    EXPECT_EQ(centreWindowOn({0, 0, 1024, 768}, 1335, 777), (WindowPoint{-155, -4}));
}

TEST(WindowScaling, AScreenTooSmallForTheDesignFactorGetsTheLargestThatFits) {
    struct Case {
        WindowRect available;
        int frameWidth, frameHeight;
        ScaleFactor expected;
    };
    const Case cases[] = {
        // Room to spare: the design's 8/5, never more.
        {{0, 0, 1920, 1080}, 8, 31, DesignScale},
        {{0, 0, 3840, 2160}, 0, 0, DesignScale},
        // The width decides on 1280 × 800 and 1024 × 768, the height on a wide, low screen.
        {{0, 0, 1280, 770}, 4, 30, {1276, 827}},
        {{0, 0, 1024, 738}, 4, 30, {1020, 827}},
        {{0, 0, 1920, 600}, 4, 30, {570, 418}},
        // 150 % on 1920 × 1080 leaves 1280 × 720 logical pixels, less a panel.
        {{0, 32, 1280, 688}, 2, 2, {1278, 827}},
        // Nothing below the design size, and no screen at all leaves the design factor.
        {{0, 0, 640, 480}, 4, 30, {1, 1}},
        {{0, 0, 0, 0}, 4, 30, DesignScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available.width * 10000 + c.available.height);
        const ScaleFactor factor = fittingScale(827, 418, c.frameWidth, c.frameHeight, c.available);
        EXPECT_EQ(factor, c.expected);
        // The window, frame included, lies within the area once it is at least the design.
        if (c.available.width >= 827 + c.frameWidth && c.available.height >= 418 + c.frameHeight) {
            EXPECT_LE(scaleWindowLength(827, factor) + c.frameWidth, c.available.width);
            EXPECT_LE(scaleWindowLength(418, factor) + c.frameHeight, c.available.height);
        }
    }
}

TEST(WindowScaling, EveryLengthFollowsTheChosenFactor) {
    const ScaleFactor f{1020, 827}; // about 1.233
    EXPECT_EQ(scaleWindowLength(827, f), 1020);
    EXPECT_EQ(scaleWindowLength(418, f), 515);   // 515.5, truncated
    EXPECT_EQ(scaleControlLength(811, f), 1000); // 1000.3
    EXPECT_EQ(scaleControlLength(101, f), 125);  // 124.6, rounded
    EXPECT_EQ(scaleWindowFontSize(8, f), 9);     // 9.87, truncated
    EXPECT_EQ(scaleControlFontSize(8, f), 10);   // rounded
    EXPECT_EQ(rescaleDesignScaled(224, f), 173); // 224 / 1.6 × 1.233 = 172.7
    EXPECT_EQ(rescaleDesignScaled(224, DesignScale), 224);
    EXPECT_EQ(scaleControlBounds({8, 8, 811, 229}, DesignScale), (WindowRect{13, 13, 1298, 366}));
}

} // namespace
} // namespace jurix
