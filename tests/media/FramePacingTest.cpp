// The window loop's wait after a frame: paced while something moves, asleep when still.
#include <gtest/gtest.h>

#include <limits>

#include "engine/desktop/FramePacing.hpp"

namespace {

// Nothing is due, ever. The comparison below treats two infinities as equal.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kInterval = 1.0 / 60.0, kSlice = 1.0 / 3.0;

// The first three values go into frameWait; seconds and endsOnEvent are what must come out.
struct Case {
    const char* what;
    double untilDue, spent;
    bool pacedByDisplay;
    double seconds;
    bool endsOnEvent;
};

}  // namespace

TEST(FramePacing, WaitFollowsWhatIsDue) {
    // At 60 frames a second the interval is about 16.7 ms, so 4 ms spent leaves 12.7 ms, and 30 ms
    // spent leaves 0, not a negative wait. A timer due in 1 ms is held to the same 12.7 ms, while
    // one due in 5 s is cut to a third of a second.
    const Case cases[] = {
        {"moving, timer pacing", 0, 0.004, false, kInterval - 0.004, false},
        {"moving, frame longer than the interval", 0, 0.03, false, 0, false},
        {"moving, presenting waited for the display", 0, 0.004, true, 0, false},
        {"still, nothing due: until an event", kNever, 0.004, false, kNever, true},
        {"still, vsync does not pace a frame that presented nothing", kNever, 0, false, kNever,
         true},
        {"timer due soon", 0.1, 0.004, false, 0.1, true},
        {"timer due within the interval waits the interval", 0.001, 0.004, false, kInterval - 0.004,
         true},
        {"timer far off: slices of the longest frame", 5.0, 0.004, false, kSlice, true},
    };
    for (const Case& c : cases) {
        engine::FrameWait w =
            engine::frameWait(c.untilDue, c.spent, c.pacedByDisplay, kInterval, kSlice);
        EXPECT_DOUBLE_EQ(w.seconds, c.seconds) << c.what;
        EXPECT_EQ(w.endsOnEvent, c.endsOnEvent) << c.what;
    }
}
