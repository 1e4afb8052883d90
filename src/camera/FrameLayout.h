#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace jurix {

// The frame formats whose bytes the reader knows; the camera library maps its toolkit's formats
// onto these.
enum class FrameFormat {
    Yuyv,    // one plane: Y0 U Y1 V
    Uyvy,    // one plane: U Y0 V Y1
    Nv12,    // Y plane, then one plane of U V pairs at half width and height
    Nv21,    // as NV12 with V U pairs
    Yuv420p, // Y, U, V planes, U and V at half width and height
    Yv12,    // as YUV420P with V before U
    Yuv422p, // Y, U, V planes, U and V at half width
    Grey8,   // one byte of luminance per pixel
    Grey16,  // two bytes per pixel, little-endian
    Other,   // anything else: converted before reading
};

// Where one component of a pixel lies: in which plane, at which byte of the plane's first row,
// how many bytes apart from one sample to the next, and how many pixels share a sample (as
// a power of two, across and down).
struct ComponentPlace {
    int plane = 0;
    int offset = 0;
    int pixelStride = 1;
    int xShift = 0;
    int yShift = 0;
};

// The luminance of a format, and its colour where it has colour.
struct FrameLayout {
    ComponentPlace luminance;
    std::optional<ComponentPlace> u;
    std::optional<ComponentPlace> v;
};

// None for FrameFormat::Other.
std::optional<FrameLayout> frameLayoutOf(FrameFormat format);

// A frame's planes as they lie in memory: the first byte and the bytes from one row to the next.
struct FramePlanes {
    static constexpr int MostPlanes = 3;
    int width = 0;
    int height = 0;
    std::array<const std::uint8_t*, MostPlanes> bits{};
    std::array<int, MostPlanes> rowStride{};
};

// The luminance of a frame as the reader takes it, without copying: one byte per pixel at
// `data + y * rowStride + x * pixelStride`.
struct LuminanceView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pixelStride = 1;
    int rowStride = 0;

    std::uint8_t at(int x, int y) const {
        return data[static_cast<std::ptrdiff_t>(y) * rowStride +
                    static_cast<std::ptrdiff_t>(x) * pixelStride];
    }
};

LuminanceView luminanceOf(const FramePlanes& planes, const FrameLayout& layout);

} // namespace jurix
