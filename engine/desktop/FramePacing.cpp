/*
 * Works out the length and kind of the next wait from its arguments alone, without reading a
 * clock.
 */
#include "engine/desktop/FramePacing.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

FrameWait frameWait(double untilDue, double spent, bool pacedByDisplay, double interval,
                    double maxSlice) {
    // With an interval of 16 ms and 4 ms spent, 12 ms remain; a frame that overran gives 0.
    const double pace = pacedByDisplay ? 0.0 : std::max(0.0, interval - spent);
    if (!(untilDue > 0.0)) return {pace, false};
    if (std::isinf(untilDue)) return {untilDue, true};
    // A timer due sooner than the paced frame waits for that frame.
    return {std::max(pace, std::min(untilDue, maxSlice)), true};
}

}  // namespace engine
