#pragma once

#include <optional>
#include <span>

namespace jurix {

// How a camera mode hands out its pictures.
enum class ModePixels {
    // Raw frames with a luminance plane the reader takes as it is (YUYV, NV12, grey, ...).
    Luminance,
    // Compressed frames (MJPEG), decoded before they arrive.
    Compressed,
    // Anything else: converted before reading.
    Other,
};

// One of the modes a camera offers: its picture size and its frame rates.
struct CameraMode {
    int width = 0;
    int height = 0;
    float minRate = 0;
    float maxRate = 0;
    ModePixels pixels = ModePixels::Other;
};

// The smallest picture that shows a label held at arm's length sharply enough, and the rate
// that keeps a moving label from being missed.
inline constexpr int WantedWidth = 1280;
inline constexpr int WantedHeight = 720;
inline constexpr float WantedRate = 15;

// The mode the camera is set to, as a position in `modes`; none for an empty list.
//
// A camera left to choose takes the first mode with a high rate, which on a typical webcam is
// a small raw picture, while its compressed modes give 1280 x 720 at full rate. So: the
// smallest picture of at least 1280 x 720 at 15 frames per second or more (a larger one only
// costs reading time), raw before compressed before other at the same size, the higher rate
// first. Without such a mode, the largest picture at 15 frames per second or more, else the
// largest picture.
std::optional<std::size_t> chooseCameraMode(std::span<const CameraMode> modes);

} // namespace jurix
