#include "shared/WindowScaling.h"

#include <cstdint>

namespace jurix {

namespace {

constexpr std::int64_t kControlNumerator = 1024;
constexpr std::int64_t kControlDenominator = 640;

// Halves away from zero, as an integer multiply-then-divide rounds. With 1024/640 = 8/5 an exact
// half never occurs for whole numbers, so the tie rule does not show in practice.
int mulDivRounded(int value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(rounded);
}

// Integer division truncates towards zero, which is what the scaling asks for.
int mulDivTruncated(int value, std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

} // namespace

int scaleControlLength(int designPixels) {
    return mulDivRounded(designPixels, kControlNumerator, kControlDenominator);
}

WindowRect scaleControlBounds(const WindowRect& design) {
    return {scaleControlLength(design.left), scaleControlLength(design.top),
            scaleControlLength(design.width), scaleControlLength(design.height)};
}

int scaleControlFontSize(int points) {
    return mulDivRounded(points, kControlNumerator, kControlDenominator);
}

int scaleWindowLength(int designPixels) {
    // 1.6 kept as the whole-number fraction 16/10, so the truncation never depends on how a
    // floating-point product happens to round.
    return mulDivTruncated(designPixels, 16, 10);
}

int scaleWindowFontSize(int points) {
    return mulDivTruncated(points, kControlNumerator, kControlDenominator);
}

WindowPoint centreWindowOn(const WindowRect& outer, int width, int height) {
    return {outer.left + (outer.width - width) / 2, outer.top + (outer.height - height) / 2};
}

} // namespace jurix
