/*
 * Shrinks a camera frame to a small 0xFFRRGGBB preview without converting the whole frame. Two
 * index tables map each output column and row to the nearest frame column and row. Each output
 * pixel then reads its luminance from the frame's planes, and also its colour samples where the
 * layout has both U and V.
 */
#include "PreviewPicture.h"

#include <algorithm>
#include <vector>

namespace jurix {
namespace {

std::uint32_t clampByte(int value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
}

// The shifts turn a pixel position into a position in a subsampled plane. For example, the NV12 U
// sample at x=5, y=3 has both shifts 1, giving row 1 and column 2, and pixel stride 2 makes that
// byte 4 of row 1.
std::uint8_t sample(const FramePlanes& planes, const ComponentPlace& place, int x, int y) {
    const auto plane = static_cast<std::size_t>(place.plane);
    const std::ptrdiff_t row =
        static_cast<std::ptrdiff_t>(y >> place.yShift) * planes.rowStride[plane];
    const std::ptrdiff_t column =
        static_cast<std::ptrdiff_t>(x >> place.xShift) * place.pixelStride;
    return planes.bits[plane][row + column + place.offset];
}

// The frame's column or row for each pixel of the picture, at the middle of the pixel.
std::vector<int> nearest(int from, int to) {
    std::vector<int> positions(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // This maps the centre of output pixel i back into the frame. Going from 640 to 200, i=0
        // gives 640/400 = 1 and i=199 gives 399*640/400 = 638. Because 2i+1 < 2*to, the result
        // always stays below `from`.
        const auto at = (2 * std::int64_t{i} + 1) * from / (2 * std::int64_t{to});
        positions[static_cast<std::size_t>(i)] = static_cast<int>(at);
    }
    return positions;
}

} // namespace

std::uint32_t rgbOfYuv(int y, int u, int v) {
    // These are fixed-point factors scaled by 256, and the added 128 rounds the shifts. For y=235
    // and u=v=128, c is 65390, and shifting right by 8 gives 255, which is white.
    const int c = 298 * (y - 16) + 128;
    const int d = u - 128;
    const int e = v - 128;
    return 0xFF000000u | clampByte((c + 409 * e) >> 8) << 16 |
           clampByte((c - 100 * d - 208 * e) >> 8) << 8 | clampByte((c + 516 * d) >> 8);
}

void drawPreview(const FramePlanes& planes, const FrameLayout& layout, int width, int height,
                 std::span<std::uint32_t> out) {
    if (width <= 0 || height <= 0 || planes.width <= 0 || planes.height <= 0) {
        return;
    }
    const std::vector<int> columns = nearest(planes.width, width);
    const std::vector<int> rows = nearest(planes.height, height);
    // A layout lacking either colour component, as with the grey formats, is drawn grey from the
    // luminance alone.
    const bool colour = layout.u && layout.v;
    std::size_t at = 0;
    for (const int y : rows) {
        for (const int x : columns) {
            const int luminance = sample(planes, layout.luminance, x, y);
            if (colour) {
                out[at++] = rgbOfYuv(luminance, sample(planes, *layout.u, x, y),
                                     sample(planes, *layout.v, x, y));
            } else {
                const auto grey = static_cast<std::uint32_t>(luminance);
                out[at++] = 0xFF000000u | grey << 16 | grey << 8 | grey;
            }
        }
    }
}

} // namespace jurix
