#pragma once
#include <algorithm>
#include <cstddef>

namespace engine {

// Memory budgets of the renderer's caches in screens' worth of texture (4 bytes a pixel of the
// output), so a small screen keeps little and a large one enough for a scene and the one
// before it. Never below a floor, so a tiny window still keeps what a scene draws.
struct CacheBudgets {
    std::size_t sprites = 0;    // rasterised sprites
    std::size_t stretched = 0;  // copies kept at their drawn size
    std::size_t text = 0;       // text rasters

    static CacheBudgets forOutput(int width, int height) {
        const double screen = 4.0 * std::max(width, 0) * std::max(height, 0);
        auto screens = [&](double n) {
            return std::max(static_cast<std::size_t>(n * screen), kFloorBytes);
        };
        return {screens(3), screens(1.5), screens(1)};
    }

    static constexpr std::size_t kFloorBytes = 2u << 20;
};

}  // namespace engine
