#include "FrameLayout.h"

namespace jurix {

std::optional<FrameLayout> frameLayoutOf(FrameFormat format) {
    switch (format) {
    case FrameFormat::Yuyv:
        return FrameLayout{
            {0, 0, 2, 0, 0}, ComponentPlace{0, 1, 4, 1, 0}, ComponentPlace{0, 3, 4, 1, 0}};
    case FrameFormat::Uyvy:
        return FrameLayout{
            {0, 1, 2, 0, 0}, ComponentPlace{0, 0, 4, 1, 0}, ComponentPlace{0, 2, 4, 1, 0}};
    case FrameFormat::Nv12:
        return FrameLayout{
            {0, 0, 1, 0, 0}, ComponentPlace{1, 0, 2, 1, 1}, ComponentPlace{1, 1, 2, 1, 1}};
    case FrameFormat::Nv21:
        return FrameLayout{
            {0, 0, 1, 0, 0}, ComponentPlace{1, 1, 2, 1, 1}, ComponentPlace{1, 0, 2, 1, 1}};
    case FrameFormat::Yuv420p:
        return FrameLayout{
            {0, 0, 1, 0, 0}, ComponentPlace{1, 0, 1, 1, 1}, ComponentPlace{2, 0, 1, 1, 1}};
    case FrameFormat::Yv12:
        return FrameLayout{
            {0, 0, 1, 0, 0}, ComponentPlace{2, 0, 1, 1, 1}, ComponentPlace{1, 0, 1, 1, 1}};
    case FrameFormat::Yuv422p:
        return FrameLayout{
            {0, 0, 1, 0, 0}, ComponentPlace{1, 0, 1, 1, 0}, ComponentPlace{2, 0, 1, 1, 0}};
    case FrameFormat::Grey8:
        return FrameLayout{{0, 0, 1, 0, 0}, std::nullopt, std::nullopt};
    case FrameFormat::Grey16:
        // The high byte of each little-endian sample is enough to tell dark from light.
        return FrameLayout{{0, 1, 2, 0, 0}, std::nullopt, std::nullopt};
    case FrameFormat::Other:
        break;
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
