/*
 * Sizes and places windows as integer rectangles whose right and bottom edges are left plus width
 * and top plus height. fitWindow and fitMainWindow scale a design client size by a factor from
 * fittingScale and centre the frame with centreWindowOn; fitWindow also caps the factor at the
 * main window's and pulls the frame onto the screen. placeBeside tries spots beside the anchor,
 * then strips of the screen around keepClear, and finally shrinks the window into the largest
 * strip. Every placeBeside result passes through keepOnScreen.
 */
#include "scaling/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace jurix {

namespace {

int right(const WindowRect& r) {
    return r.left + r.width;
}

int bottom(const WindowRect& r) {
    return r.top + r.height;
}

bool contains(const WindowRect& outer, const WindowRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && right(inner) <= right(outer) &&
           bottom(inner) <= bottom(outer);
}

// Negative sizes count as zero, and the product is taken in long long so that two large sides
// cannot overflow int. The strips in placeBeside can have negative sizes when keepClear reaches
// past the screen.
long long area(const WindowRect& r) {
    return static_cast<long long>(std::max(r.width, 0)) * std::max(r.height, 0);
}

// A window of the given design client size at `factor`, its frame centred on `centreOn`.
WindowFit centredAt(int designWidth, int designHeight, int frameWidth, int frameHeight,
                    ScaleFactor factor, const WindowRect& centreOn) {
    const int width = scaleWindowLength(designWidth, factor);
    const int height = scaleWindowLength(designHeight, factor);
    return {factor, width, height,
            centreWindowOn(centreOn, width + frameWidth, height + frameHeight)};
}

} // namespace

WindowFit fitWindow(int designWidth, int designHeight, int frameWidth, int frameHeight,
                    ScaleFactor mainFactor, const WindowRect& screen, const WindowRect& centreOn) {
    const ScaleFactor fitting =
        fittingScale(designWidth, designHeight, frameWidth, frameHeight, screen);
    // The window grows past neither the main window's factor nor what the screen fits. Centring on
    // the main window's frame can still put it off the screen, which is why the move that follows
    // is needed.
    WindowFit fit = centredAt(designWidth, designHeight, frameWidth, frameHeight,
                              std::min(mainFactor, fitting), centreOn);
    const WindowRect frame = keepOnScreen(
        {fit.topLeft.left, fit.topLeft.top, fit.width + frameWidth, fit.height + frameHeight},
        screen);
    fit.topLeft = {frame.left, frame.top};
    return fit;
}

WindowFit fitMainWindow(int designWidth, int designHeight, int frameWidth, int frameHeight,
                        const WindowRect& screen) {
    return centredAt(designWidth, designHeight, frameWidth, frameHeight,
                     fittingScale(designWidth, designHeight, frameWidth, frameHeight, screen),
                     screen);
}

// An empty screen leaves the frame unchanged. Clamping to the right or bottom edge first and to
// the left or top edge last keeps an oversized frame's corner on the screen. On a screen
// {0,0,1920,1080}, a frame at left 1800 with width 400 moves to 1520, and one with width 2000
// moves to 0.
WindowRect keepOnScreen(const WindowRect& frame, const WindowRect& screen) {
    if (screen.width <= 0 || screen.height <= 0) {
        return frame;
    }
    WindowRect moved = frame;
    moved.left = std::max(std::min(frame.left, right(screen) - frame.width), screen.left);
    moved.top = std::max(std::min(frame.top, bottom(screen) - frame.height), screen.top);
    return moved;
}

WindowRect placeBeside(int width, int height, const WindowRect& anchor, const WindowRect& keepClear,
                       const WindowRect& screen) {
    const std::array besideAnchor{
        WindowRect{right(anchor), anchor.top, width, height},
        WindowRect{anchor.left - width, anchor.top, width, height},
    };
    for (const WindowRect& place : besideAnchor) {
        const WindowRect onScreen = keepOnScreen(place, screen);
        // A spot counts only if it fits the screen without being pushed sideways, since that would
        // slide it back over the anchor; a vertical shift is allowed.
        if (contains(screen, onScreen) && onScreen.left == place.left) {
            return onScreen;
        }
    }
    // The screen's strips around the part that stays visible: right, below, left, above.
    const std::array strips{
        WindowRect{right(keepClear), screen.top, right(screen) - right(keepClear), screen.height},
        WindowRect{screen.left, bottom(keepClear), screen.width,
                   bottom(screen) - bottom(keepClear)},
        WindowRect{screen.left, screen.top, keepClear.left - screen.left, screen.height},
        WindowRect{screen.left, screen.top, screen.width, keepClear.top - screen.top},
    };
    const std::array wanted{
        WindowRect{right(keepClear), anchor.top, width, height},
        WindowRect{anchor.left, bottom(keepClear), width, height},
        WindowRect{keepClear.left - width, anchor.top, width, height},
        WindowRect{anchor.left, keepClear.top - height, width, height},
    };
    for (std::size_t i = 0; i < strips.size(); ++i) {
        if (width <= strips[i].width && height <= strips[i].height) {
            return keepOnScreen(wanted[i], strips[i]);
        }
    }
    // max_element keeps the first of equal areas, so ties go in the order right, below, left,
    // above.
    const auto largest = std::max_element(
        strips.begin(), strips.end(),
        [](const WindowRect& a, const WindowRect& b) { return area(a) < area(b); });
    const std::size_t i = static_cast<std::size_t>(largest - strips.begin());
    WindowRect shrunk = wanted[i];
    shrunk.width = std::min(width, largest->width);
    shrunk.height = std::min(height, largest->height);
    // For the left and above strips, the wanted position was measured from the full size. After
    // shrinking it is measured again, so the window's edge stays against keepClear.
    if (i == 2) {
        shrunk.left = keepClear.left - shrunk.width;
    } else if (i == 3) {
        shrunk.top = keepClear.top - shrunk.height;
    }
    return keepOnScreen(shrunk, *largest);
}

} // namespace jurix
