/*
 * Tests the placement of windows: fitWindow scales a window by the main window's factor and
 * shrinks it to fit the screen, fitMainWindow takes the largest factor that fits, keepOnScreen
 * shifts a rectangle inside the screen, and placeBeside finds room next to an anchor window
 * without covering its panel. Every call adds a frame of 4 × 30 to the client size, and the two
 * helpers check the results on the frame, not the client area.
 */
#include "scaling/WindowPlacement.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Edges may touch the screen's edges; the frame must lie wholly inside.
bool onScreen(const WindowRect& frame, const WindowRect& screen) {
    return frame.left >= screen.left && frame.top >= screen.top &&
           frame.left + frame.width <= screen.left + screen.width &&
           frame.top + frame.height <= screen.top + screen.height;
}

// Strict comparisons, so rectangles that only share an edge do not count as overlapping.
bool overlap(const WindowRect& a, const WindowRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(WindowPlacement, AWindowTakesTheMainFactorWhereItFitsAndShrinksWhereNot) {
    struct Case {
        const char* what;
        ScaleFactor mainFactor;
        WindowRect screen;
        WindowRect mainWindow;
        WindowFit expected;
    };
    const Case cases[] = {
        {"room to spare: the design factor, centred on the main window",
         DesignScale,
         {0, 0, 1920, 1050},
         {100, 100, 1331, 700},
         {DesignScale, 960, 704, {283, 83}}},
        {"the main window shrank: the same factor",
         {1276, 827},
         {0, 0, 1280, 770},
         {0, 0, 1280, 700},
         {{1276, 827}, 925, 678, {175, 0}}},
        {"a low screen shrinks it further than the main window",
         DesignScale,
         {0, 0, 1366, 600},
         {0, 0, 1366, 600},
         {{570, 440}, 777, 570, {292, 0}}},
        {"centred on a main window at the screen's edge, moved onto the screen",
         DesignScale,
         {0, 0, 1920, 1050},
         {1500, 700, 800, 300},
         {DesignScale, 960, 704, {956, 316}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The centring includes the frame: in the first case 600 × 440 scales to 960 × 704, and
        // left = 100 + (1331 - 964) / 2 = 283, top = 100 + (700 - 734) / 2 = 83.
        const WindowFit fit = fitWindow(600, 440, 4, 30, c.mainFactor, c.screen, c.mainWindow);
        EXPECT_EQ(fit, c.expected);
        EXPECT_TRUE(onScreen({fit.topLeft.left, fit.topLeft.top, fit.width + 4, fit.height + 30},
                             c.screen));
    }
}

TEST(WindowPlacement, TheMainWindowTakesTheLargestFactorThatFitsCentredOnTheScreen) {
    // The main window's design, 827 × 454, with a frame of 4 × 30.
    EXPECT_EQ(fitMainWindow(827, 454, 4, 30, {0, 0, 1920, 1050}),
              (WindowFit{DesignScale, 1323, 726, {296, 147}}));
    // Not even the smallest factor fits: centred as computed, beginning off the screen.
    EXPECT_EQ(fitMainWindow(827, 454, 4, 30, {0, 0, 640, 480}),
              (WindowFit{SmallestScale, 827, 454, {-95, -2}}));
    // A screen of 1024 × 768 beside another: shrunk until the frame fits, centred on it.
    const WindowRect screen{3200, 0, 1024, 768};
    // The screen starts at x = 3200, so centring must use the screen's own left edge.
    const WindowFit fit = fitMainWindow(827, 454, 4, 30, screen);
    EXPECT_LT(fit.factor, DesignScale);
    EXPECT_EQ(fit.width, scaleWindowLength(827, fit.factor));
    EXPECT_TRUE(
        onScreen({fit.topLeft.left, fit.topLeft.top, fit.width + 4, fit.height + 30}, screen));
    const int leftMargin = fit.topLeft.left - screen.left;
    const int rightMargin = screen.left + screen.width - (fit.topLeft.left + fit.width + 4);
    // Truncation when halving may leave one margin a pixel wider than the other.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
}

TEST(WindowPlacement, KeepOnScreenMovesAsLittleAsNeeded) {
    const WindowRect screen{0, 24, 1024, 744};
    // Too wide for the screen (1035 > 1024) it is pinned to the left edge; otherwise 1024 - 600 =
    // 424 and 24 + 744 - 500 = 268 are the farthest positions, and a top above 24 is raised to 24.
    EXPECT_EQ(keepOnScreen({51, 30, 1035, 700}, screen), (WindowRect{0, 30, 1035, 700}));
    EXPECT_EQ(keepOnScreen({500, 400, 600, 500}, screen), (WindowRect{424, 268, 600, 500}));
    EXPECT_EQ(keepOnScreen({-20, 0, 300, 200}, screen), (WindowRect{0, 24, 300, 200}));
    EXPECT_EQ(keepOnScreen({10, 50, 300, 200}, screen), (WindowRect{10, 50, 300, 200}));
}

TEST(WindowPlacement, TheAccountWindowGoesBesideTheCheckInWindowAndNeverOverItsPanel) {
    struct Case {
        const char* what;
        WindowRect screen;
        WindowRect anchor;
        WindowRect panel;
        int width, height;
        WindowRect expected;
    };
    const Case cases[] = {
        {"right of the check-in window on a wide screen",
         {0, 0, 2560, 1440},
         {768, 368, 1024, 704},
         {778, 440, 1004, 200},
         500,
         600,
         {1792, 368, 500, 600}},
        {"left of it where the right has no room",
         {0, 0, 1920, 1050},
         {900, 100, 1000, 700},
         {910, 170, 980, 200},
         800,
         600,
         {100, 100, 800, 600}},
        {"below the panel, over the lists, where neither side has room",
         {0, 0, 1920, 1050},
         {448, 188, 1024, 704},
         {458, 260, 1004, 200},
         500,
         600,
         {448, 460, 500, 590}},
        {"a small screen: shrunk into the largest free strip",
         {0, 0, 1024, 738},
         {0, 0, 1024, 738},
         {10, 80, 1004, 250},
         896,
         640,
         {0, 330, 896, 408}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Right of the anchor means left = 768 + 1024 = 1792 at the anchor's top. Where neither
        // side has room it goes below the panel, at 260 + 200 = 460, cut to 1050 - 460 = 590 high.
        const WindowRect placed = placeBeside(c.width, c.height, c.anchor, c.panel, c.screen);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(onScreen(placed, c.screen));
        EXPECT_FALSE(overlap(placed, c.panel));
    }
}

} // namespace
} // namespace jurix
