#pragma once

#include "scaling/WindowScaling.h"

// Where the program's further windows open and how large, as plain arithmetic: a window that
// opens off the screen hides its buttons from a user who cannot reach them, and one opened over
// the check-in window's result panel hides the answer the judge at the entrance waits for.

namespace jurix {

// A window's factor and where it goes: the client size and the frame's top-left corner.
struct WindowFit {
    ScaleFactor factor;
    int width = 0;
    int height = 0;
    WindowPoint topLeft;
    friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

// A window of the given design client size at the main window's factor where the screen's free
// area has room for it with its frame, else at the largest factor (never below 1) at which it
// fits; centred on `centreOn` (the main window's frame) and then moved as little as needed to
// lie wholly on `screen`.
WindowFit fitWindow(int designWidth, int designHeight, int frameWidth, int frameHeight,
                    ScaleFactor mainFactor, const WindowRect& screen, const WindowRect& centreOn);

// The main window: at the largest factor, never above the design's nor below 1, at which its
// design client size fits the screen's free area with its frame, the frame centred on that area
// (as computed: a window that does not fit even at 1 begins left of or above it).
WindowFit fitMainWindow(int designWidth, int designHeight, int frameWidth, int frameHeight,
                        const WindowRect& screen);

// `frame` moved as little as needed to lie within `screen`; one larger than the screen keeps its
// top-left corner on it.
WindowRect keepOnScreen(const WindowRect& frame, const WindowRect& screen);

// Where a window whose frame measures `width` × `height` goes beside `anchor` (the frame of the
// window it belongs to) without covering `keepClear` (a part of the anchor that must stay
// visible): right of the anchor, else left of it; else on the screen beside `keepClear`, to its
// right, below, left or above it; else in the largest of those four strips, shrunk to it. The
// result is the frame's rectangle, wholly on `screen`.
WindowRect placeBeside(int width, int height, const WindowRect& anchor, const WindowRect& keepClear,
                       const WindowRect& screen);

} // namespace jurix
