#include "camera/PreviewPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace jurix {
namespace {

TEST(PreviewPicture, VideoColours) {
    struct Case {
        int y, u, v;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {16, 128, 128, 0xFF000000},  {235, 128, 128, 0xFFFFFFFF}, {81, 90, 240, 0xFFFF0000},
        {145, 54, 34, 0xFF00FF00},   {41, 240, 110, 0xFF0000FF},  {0, 128, 128, 0xFF000000},
        {255, 128, 128, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        const std::uint32_t rgb = rgbOfYuv(c.y, c.u, c.v);
        // Within one step per channel of the exact colour.
        for (const int shift : {0, 8, 16}) {
            const int got = static_cast<int>((rgb >> shift) & 0xFF);
            const int want = static_cast<int>((c.rgb >> shift) & 0xFF);
            EXPECT_NEAR(got, want, 2) << c.y << " " << c.u << " " << c.v;
        }
        EXPECT_EQ(rgb >> 24, 0xFFu);
    }
}

// A 4 x 2 frame in YUYV whose left half is red and right half blue, with padding at the end of
// each row, brought down to 2 x 1: one pixel from each half, and the padding never read.
TEST(PreviewPicture, TakesTheNearestSampleOfEachPlaceAndKeepsToTheRows) {
    const std::vector<std::uint8_t> bytes = {
        81, 90, 81, 240, 41, 240, 41, 110, 0xEE, 0xEE, // row 0: red red blue blue, padding
        81, 90, 81, 240, 41, 240, 41, 110, 0xEE, 0xEE, // row 1
    };
    FramePlanes planes;
    planes.width = 4;
    planes.height = 2;
    planes.bits[0] = bytes.data();
    planes.rowStride[0] = 10;
    std::vector<std::uint32_t> out(2);
    drawPreview(planes, *frameLayoutOf(FrameFormat::Yuyv), 2, 1, out);
    EXPECT_GT((out[0] >> 16) & 0xFF, 240u);
    EXPECT_LT(out[0] & 0xFF, 16u);
    EXPECT_GT(out[1] & 0xFF, 240u);
    EXPECT_LT((out[1] >> 16) & 0xFF, 16u);
}

} // namespace
} // namespace jurix
