#pragma once

#include <cstdint>

// The window scaling that every window of the program applies to itself once, before it is
// first seen: the layouts were drawn for a small screen, so controls and fonts grow by 1024/640
// and the window itself by 1.6. On a screen too small for that the factor shrinks until the
// whole window fits. Pure arithmetic, so the rules can be checked without a display.

namespace jurix {

struct WindowPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// A scaling factor as a fraction of whole numbers, so that every length truncates or rounds
// the same way on every machine. The denominator is positive.
struct ScaleFactor {
    std::int64_t numerator = 8;
    std::int64_t denominator = 5;

    friend bool operator==(const ScaleFactor& a, const ScaleFactor& b) {
        return a.numerator * b.denominator == b.numerator * a.denominator;
    }
    friend bool operator<(const ScaleFactor& a, const ScaleFactor& b) {
        return a.numerator * b.denominator < b.numerator * a.denominator;
    }
};

// The factor the layouts were drawn for: 1024/640 for controls and fonts and 1.6 for the
// window are both 8/5.
inline constexpr ScaleFactor DesignScale{8, 5};
// Below the design size the fonts would shrink under 8 points; no screen is that small.
inline constexpr ScaleFactor SmallestScale{1, 1};

// A control's position or size: × 1024 / 640, rounded to the nearest pixel.
int scaleControlLength(int designPixels, ScaleFactor factor = DesignScale);
// A control's left, top, width and height, each by scaleControlLength.
WindowRect scaleControlBounds(const WindowRect& design, ScaleFactor factor = DesignScale);
// The font size of a control that has a font of its own: × 1024 / 640, rounded.
int scaleControlFontSize(int points, ScaleFactor factor = DesignScale);

// The window's own width or height: × 1.6, truncated.
int scaleWindowLength(int designPixels, ScaleFactor factor = DesignScale);
// The window's own font size: × 1024 / 640, truncated (8 points become 12).
int scaleWindowFontSize(int points, ScaleFactor factor = DesignScale);

// A length that was chosen for the design factor (the grid's column widths), brought to
// another factor: × factor / (8/5), rounded. Unchanged at the design factor.
int rescaleDesignScaled(int pixels, ScaleFactor factor);

// The largest factor, never above the design's 8/5 nor below 1, at which a window of the given
// design client size fits `available` with its frame (the frame's extra width and height). An
// empty area, as a platform without screens reports, leaves the design factor.
ScaleFactor fittingScale(int designWidth, int designHeight, int frameWidth, int frameHeight,
                         const WindowRect& available);

// Top-left corner that centres a window of the given size on `outer` (the screen or the main
// window): each edge at the truncated half of the difference. A window larger than `outer`
// gets a position left of or above it, as computed.
WindowPoint centreWindowOn(const WindowRect& outer, int width, int height);

} // namespace jurix
