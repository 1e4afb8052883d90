#include "scaling/WindowScaling.h"

#include <algorithm>

namespace jurix {

namespace {

// Halves away from zero, as an integer multiply-then-divide rounds. With 1024/640 = 8/5 an exact
// half never occurs for whole numbers, so the tie rule does not show in practice.
int mulDivRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = value * numerator;
    const std::int64_t rounded = product >= 0 ? (2 * product + denominator) / (2 * denominator)
                                              : -((-2 * product + denominator) / (2 * denominator));
    return static_cast<int>(rounded);
}

// Integer division truncates towards zero, which is what the scaling asks for.
int mulDivTruncated(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>(value * numerator / denominator);
}

} // namespace

int scaleControlLength(int designPixels, ScaleFactor factor) {
    return mulDivRounded(designPixels, factor.numerator, factor.denominator);
}

WindowRect scaleControlBounds(const WindowRect& design, ScaleFactor factor) {
    return {scaleControlLength(design.left, factor), scaleControlLength(design.top, factor),
            scaleControlLength(design.width, factor), scaleControlLength(design.height, factor)};
}

int scaleControlFontSize(int points, ScaleFactor factor) {
    return mulDivRounded(points, factor.numerator, factor.denominator);
}

int scaleWindowLength(int designPixels, ScaleFactor factor) {
    // A fraction of whole numbers, so the truncation never depends on how a floating-point
    // product happens to round.
    return mulDivTruncated(designPixels, factor.numerator, factor.denominator);
}

int scaleWindowFontSize(int points, ScaleFactor factor) {
    return mulDivTruncated(points, factor.numerator, factor.denominator);
}

int rescaleDesignScaled(int pixels, ScaleFactor factor) {
    return mulDivRounded(pixels, factor.numerator * DesignScale.denominator,
                         factor.denominator * DesignScale.numerator);
}

ScaleFactor fittingScale(int designWidth, int designHeight, int frameWidth, int frameHeight,
                         const WindowRect& available) {
    if (available.width <= 0 || available.height <= 0 || designWidth <= 0 || designHeight <= 0) {
        return DesignScale;
    }
    // The client area may take what the frame leaves; truncating design × room / design then
    // gives exactly that room, so the window never overshoots by a pixel.
    const ScaleFactor acrossWidth{std::max(available.width - frameWidth, 0), designWidth};
    const ScaleFactor acrossHeight{std::max(available.height - frameHeight, 0), designHeight};
    const ScaleFactor fitting = std::min({DesignScale, acrossWidth, acrossHeight});
    return std::max(fitting, SmallestScale);
}

WindowPoint centreWindowOn(const WindowRect& outer, int width, int height) {
    return {outer.left + (outer.width - width) / 2, outer.top + (outer.height - height) / 2};
}

} // namespace jurix
