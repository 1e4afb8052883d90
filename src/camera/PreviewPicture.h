#pragma once

#include "FrameLayout.h"

#include <cstdint>
#include <span>

namespace jurix {

// The live picture beside the check-in needs only a few hundred pixels across, so each frame is
// brought down to that size straight from its planes, the nearest sample for each pixel,
// instead of converting the whole frame first.
//
// Writes `width` x `height` pixels as 0xFFRRGGBB, row after row, into `out` (at least
// width * height). A format without colour gives grey.
void drawPreview(const FramePlanes& planes, const FrameLayout& layout, int width, int height,
                 std::span<std::uint32_t> out);

// Video colours: luminance from 16 to 235, colour differences around 128.
std::uint32_t rgbOfYuv(int y, int u, int v);

} // namespace jurix
