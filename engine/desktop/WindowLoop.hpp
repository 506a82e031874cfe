#pragma once

namespace engine {

class App;

// Runs the app in its window until it asks to quit or the window is closed. Frames are paced
// by vsync (or a 60 Hz cap without it); while nothing moves the loop sleeps until an event.
// Taps: the mouse, or one finger at a time unless the device allows multi-touch. The back key
// (Escape, AC Back) quits when the device says it leaves the app.
void runWindowLoop(App& app);

}  // namespace engine
