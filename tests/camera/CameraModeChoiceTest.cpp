/*
 * Checks chooseCameraMode against hand-made mode lists. Each case has a camera description, its
 * modes and the index expected, or nullopt for a camera that lists no modes. The case descriptions
 * state the preference each row fixes: the smallest sharp enough picture at a full rate, raw
 * before MJPEG at the same size, otherwise the largest fast picture, and otherwise the largest
 * picture.
 */
#include "camera/CameraModeChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace jurix {
namespace {

// Short names for the pixel kinds make the table read like camera formats; Rgb stands for
// ModePixels::Other.
constexpr ModePixels Raw = ModePixels::Luminance;
constexpr ModePixels Mjpeg = ModePixels::Compressed;
constexpr ModePixels Rgb = ModePixels::Other;

struct Case {
    const char* camera;
    std::vector<CameraMode> modes;
    // An index into modes; empty only for a camera with no modes.
    std::optional<std::size_t> chosen;
};

TEST(CameraModeChoice, TakesTheSmallestSharpEnoughPictureAtAFullRate) {
    const Case cases[] = {
        {"a typical webcam: raw 720p only at 10 frames, MJPEG at 30",
         {{640, 480, 30, 30, Raw},
          {1280, 720, 10, 10, Raw},
          {640, 480, 30, 30, Mjpeg},
          {1280, 720, 30, 30, Mjpeg},
          {1920, 1080, 30, 30, Mjpeg}},
         3},
        {"raw 720p fast enough beats MJPEG at the same size",
         {{1280, 720, 5, 30, Mjpeg}, {1280, 720, 5, 15, Raw}},
         1},
        {"no 720p: the largest fast picture, not the largest slow one",
         {{320, 240, 30, 30, Raw}, {800, 600, 5, 20, Raw}, {1024, 768, 5, 7.5f, Raw}},
         1},
        {"nothing fast: the largest picture", {{640, 480, 5, 10, Raw}, {800, 600, 5, 5, Rgb}}, 1},
        {"a portrait camera of 720 x 1280 is not 1280 x 720",
         {{720, 1280, 30, 30, Raw}, {1280, 720, 30, 30, Rgb}},
         1},
        {"among equals the faster", {{1280, 720, 15, 15, Mjpeg}, {1280, 720, 15, 60, Mjpeg}}, 1},
        {"a camera that lists no modes", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseCameraMode(c.modes), c.chosen) << c.camera;
    }
}

} // namespace
} // namespace jurix
