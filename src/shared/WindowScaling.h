#pragma once

// The window scaling that every window of the program applies to itself once, before it is
// first seen: the layouts were drawn for a small screen, so controls and fonts grow by 1024/640
// and the window itself by 1.6. Pure arithmetic, so the rules can be checked without a display.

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

// A control's position or size: × 1024 / 640, rounded to the nearest pixel.
int scaleControlLength(int designPixels);
// A control's left, top, width and height, each by scaleControlLength.
WindowRect scaleControlBounds(const WindowRect& design);
// The font size of a control that has a font of its own: × 1024 / 640, rounded.
int scaleControlFontSize(int points);

// The window's own width or height: × 1.6, truncated.
int scaleWindowLength(int designPixels);
// The window's own font size: × 1024 / 640, truncated (8 points become 12).
int scaleWindowFontSize(int points);

// Top-left corner that centres a window of the given size on `outer` (the screen or the main
// window): each edge at the truncated half of the difference. A window larger than `outer`
// gets a position left of or above it, as computed.
WindowPoint centreWindowOn(const WindowRect& outer, int width, int height);

} // namespace jurix
