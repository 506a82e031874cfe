#pragma once

namespace engine {

// How long the window loop waits before its next frame.
struct FrameWait {
    double seconds = 0;        // infinity: until an event comes
    bool endsOnEvent = false;  // an event ends the wait early
};

// The wait after a frame that took `spent` seconds. untilDue: App::secondsUntilDue() after it;
// pacedByDisplay: the frame was presented with vsync, so presenting already waited; interval:
// the display's frame interval. Moving frames are paced to the interval; a still screen sleeps
// until an event or its next timer, in slices of at most maxSlice so no frame time is longer
// than the engine lets a frame be.
FrameWait frameWait(double untilDue, double spent, bool pacedByDisplay, double interval,
                    double maxSlice);

}  // namespace engine
