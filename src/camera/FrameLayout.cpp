#include "FrameLayout.h"

#include <iterator>

namespace jurix {

namespace {

struct FormatLayout {
    FrameFormat format;
    FrameLayout layout;
};

using Place = ComponentPlace;

// Each format's luminance and colour: plane, offset, pixel stride, shift across, shift down.
constexpr FormatLayout Layouts[] = {
    {FrameFormat::Yuyv, {{0, 0, 2, 0, 0}, Place{0, 1, 4, 1, 0}, Place{0, 3, 4, 1, 0}}},
    {FrameFormat::Uyvy, {{0, 1, 2, 0, 0}, Place{0, 0, 4, 1, 0}, Place{0, 2, 4, 1, 0}}},
    {FrameFormat::Nv12, {{0, 0, 1, 0, 0}, Place{1, 0, 2, 1, 1}, Place{1, 1, 2, 1, 1}}},
    {FrameFormat::Nv21, {{0, 0, 1, 0, 0}, Place{1, 1, 2, 1, 1}, Place{1, 0, 2, 1, 1}}},
    {FrameFormat::Yuv420p, {{0, 0, 1, 0, 0}, Place{1, 0, 1, 1, 1}, Place{2, 0, 1, 1, 1}}},
    {FrameFormat::Yv12, {{0, 0, 1, 0, 0}, Place{2, 0, 1, 1, 1}, Place{1, 0, 1, 1, 1}}},
    {FrameFormat::Yuv422p, {{0, 0, 1, 0, 0}, Place{1, 0, 1, 1, 0}, Place{2, 0, 1, 1, 0}}},
    {FrameFormat::Grey8, {{0, 0, 1, 0, 0}, std::nullopt, std::nullopt}},
    // The high byte of each little-endian sample is enough to tell dark from light.
    {FrameFormat::Grey16, {{0, 1, 2, 0, 0}, std::nullopt, std::nullopt}},
};
// A row for every format but Other.
static_assert(std::size(Layouts) == static_cast<std::size_t>(FrameFormat::Other));

} // namespace

std::optional<FrameLayout> frameLayoutOf(FrameFormat format) {
    for (const auto& [known, layout] : Layouts) {
        if (known == format) {
            return layout;
        }
    }
    return std::nullopt;
}

LuminanceView luminanceOf(const FramePlanes& planes, const FrameLayout& layout) {
    const ComponentPlace& y = layout.luminance;
    const auto plane = static_cast<std::size_t>(y.plane);
    return {planes.bits[plane] + y.offset, planes.width, planes.height, y.pixelStride,
            planes.rowStride[plane]};
}

} // namespace jurix
