#include "CameraModeChoice.h"

#include <cstdint>
#include <tuple>

namespace jurix {
namespace {

std::int64_t area(const CameraMode& mode) {
    return std::int64_t{mode.width} * mode.height;
}

bool largeEnough(const CameraMode& mode) {
    return mode.width >= WantedWidth && mode.height >= WantedHeight;
}

bool fastEnough(const CameraMode& mode) {
    return mode.maxRate >= WantedRate;
}

int pixelRank(ModePixels pixels) {
    switch (pixels) {
    case ModePixels::Luminance:
        return 0;
    case ModePixels::Compressed:
        return 1;
    case ModePixels::Other:
        break;
    }
    return 2;
}

// Smaller is better. The first element sorts the three groups the choice falls back through.
auto rank(const CameraMode& mode) {
    const bool wanted = largeEnough(mode) && fastEnough(mode);
    const int group = wanted ? 0 : (fastEnough(mode) ? 1 : 2);
    // The wanted group takes the smallest picture, the others the largest.
    const std::int64_t size = wanted ? area(mode) : -area(mode);
    return std::make_tuple(group, size, pixelRank(mode.pixels), -mode.maxRate);
}

} // namespace

std::optional<std::size_t> chooseCameraMode(std::span<const CameraMode> modes) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (!best || rank(modes[i]) < rank(modes[*best])) {
            best = i;
        }
    }
    return best;
}

} // namespace jurix
