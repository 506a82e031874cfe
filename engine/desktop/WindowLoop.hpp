#pragma once
#include <SDL.h>

#include <optional>
#include <set>

#include "engine/core/Math.hpp"
#include "engine/desktop/FramePacing.hpp"

namespace engine {

class App;
class SdlRenderer;

// The app in its window, one frame at a time: step() runs one frame (the events that came,
// the app's frame, its drawing, which is skipped when nothing changed); wait() sleeps as
// nextWait() says: paced to the display while something moves, until an event or the next
// timer on a still screen. Presses: the mouse, or one finger at a time (App::pointerDown).
// The back key (Escape, AC Back) quits when the device says it leaves the app.
// A loop that cannot quit (a page, which cannot leave itself) ignores the close and the back
// key; its host calls step() once a display frame and never wait().
class WindowLoop {
public:
    WindowLoop(App& app, SdlRenderer& renderer, bool canQuit = true);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;
    // False once the app has asked to quit (the frame is then not run).
    bool step();
    FrameWait nextWait() const;
    void wait();

private:
    void handle(const SDL_Event& e);
    void followPointer(bool on);
    void pointerDown(Vec2 pixel);
    void pointerUp(Vec2 pixel);
    Vec2 mousePixel(int x, int y) const;
    Vec2 fingerPixel(const SDL_TouchFingerEvent& f) const;

    App& app_;
    SdlRenderer& renderer_;
    bool canQuit_;
    std::set<SDL_FingerID> fingers_;      // every finger down
    std::optional<SDL_FingerID> finger_;  // the one that holds a node
    double ticks_;
    Uint64 last_;
    double spent_ = 0;    // seconds the last step took
    bool slept_ = false;  // the last wait was for an event only: that time moved nothing
    bool awake_ = false;  // screen saver held off
    double interval_;     // the display's frame interval
    unsigned long long drawnBefore_ = 0;
    bool presented_ = false;
};

// Runs the app in its window until it asks to quit or the window is closed.
void runWindowLoop(App& app);

}  // namespace engine
