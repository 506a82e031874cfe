/*
 * Drives the app from SDL: each step drains the event queue, runs one frame with the time since
 * the last one and notes whether that frame was presented and how long it took. The wait that
 * follows is worked out from those notes, and in turn tells the next step whether its elapsed time
 * was sleep. Mouse and finger input are both turned into output pixels and reach the app as a
 * single pointer. A device report from another thread ends a sleep by pushing an SDL event.
 */
#include "engine/desktop/WindowLoop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/render/SdlRenderer.hpp"

namespace engine {

namespace {

constexpr double kDefaultInterval = 1.0 / 60.0;

// Seconds a frame lasts on the window's display, for example 1/144 at 144 Hz. SDL gives a negative
// index on error, which becomes display 0, and a refresh rate of 0 when it is unknown, which gives
// the default.
double displayInterval(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return kDefaultInterval;
}

}  // namespace

WindowLoop::WindowLoop(App& app, SdlRenderer& renderer, bool canQuit)
    : app_(app),
      renderer_(renderer),
      canQuit_(canQuit),
      ticks_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()),
      interval_(displayInterval(renderer.window())),
      drawnBefore_(renderer.framesDrawn()) {
    followPointer(false);
    // An outward action's outcome may come from another thread while the loop sleeps.
    app_.device().setWake([] {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
}

WindowLoop::~WindowLoop() {
    // The device belongs to the app and can outlive the loop; from here on its reports push no
    // more SDL events.
    app_.device().setWake({});
}

// A moving pointer matters only while it is down: otherwise its events would only wake a
// still screen.
void WindowLoop::followPointer(bool on) {
    SDL_EventState(SDL_MOUSEMOTION, on ? SDL_ENABLE : SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, on ? SDL_ENABLE : SDL_IGNORE);
}

void WindowLoop::pointerDown(Vec2 pixel) {
    followPointer(true);
    app_.pointerDown(pixel);
}

void WindowLoop::pointerUp(Vec2 pixel) {
    followPointer(false);
    app_.pointerUp(pixel);
}

Vec2 WindowLoop::mousePixel(int x, int y) const {
    // SDL gives mouse positions in window points, which on a high-density display are larger than
    // output pixels: at a scale of 2, point (100, 50) is pixel (200, 100).
    const Vec2 k = renderer_.pixelsPerPoint();
    return {static_cast<float>(x) * k.x, static_cast<float>(y) * k.y};
}

Vec2 WindowLoop::fingerPixel(const SDL_TouchFingerEvent& f) const {
    // SDL gives finger positions as fractions of the window, so 0.5 across an output 1080 wide is
    // pixel 540.
    const Vec2 out = renderer_.outputSize();
    return {f.x * out.x, f.y * out.y};
}

void WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (canQuit_) app_.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                app_.setScreenSize(renderer_.outputSize());
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                renderer_.invalidate();
            break;
        case SDL_KEYDOWN:
            if ((e.key.keysym.sym == SDLK_ESCAPE ||
                 e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
                app_.device().backLeavesApp && canQuit_)
                app_.requestQuit();
            break;
        // Touches come as finger events; SDL's mouse copies of them are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointerDown(mousePixel(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                app_.pointerMove(mousePixel(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointerUp(mousePixel(e.button.x, e.button.y));
            break;
        // One finger at a time: while one is down, another is ignored, or with multi-touch
        // takes over (the first one's press is let go). Never two presses at once.
        case SDL_FINGERDOWN:
            // Tested before the insert below, or no finger would ever count as the first. Without
            // multi-touch, if A goes down, then B, and A lifts, B still fills the set: a new
            // finger C is ignored until B lifts too. With multi-touch B takes over finger_, and
            // A's later release leaves B's press alone.
            if (fingers_.empty() || app_.device().multiTouch) {
                finger_ = e.tfinger.fingerId;
                pointerDown(fingerPixel(e.tfinger));
            }
            fingers_.insert(e.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            if (finger_ && *finger_ == e.tfinger.fingerId) app_.pointerMove(fingerPixel(e.tfinger));
            break;
        case SDL_FINGERUP:
            fingers_.erase(e.tfinger.fingerId);
            if (finger_ && *finger_ == e.tfinger.fingerId) {
                finger_.reset();
                pointerUp(fingerPixel(e.tfinger));
            }
            break;
        default:
            break;
    }
}

bool WindowLoop::step() {
    if (app_.device().keepAwake != awake_) {
        awake_ = app_.device().keepAwake;
        awake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (app_.quitRequested()) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_) / ticks_;
    // Waking after 10 s at 60 Hz gives a frame of 1/60 s, so an animation started by the waking
    // event does not jump ahead.
    if (slept_) dt = std::min(dt, interval_);  // time asleep on a still screen moved nothing
    last_ = now;
    app_.frame(static_cast<float>(dt));
    presented_ = renderer_.framesDrawn() != drawnBefore_;
    drawnBefore_ = renderer_.framesDrawn();
    // Counted from after the events were handled: only the frame itself and its drawing are in it.
    spent_ = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_;
    return !app_.quitRequested();
}

FrameWait WindowLoop::nextWait() const {
    // A frame skipped because nothing changed did not block on vsync, so it is not taken as paced
    // by the display.
    return frameWait(app_.secondsUntilDue(), spent_, presented_ && renderer_.vsync(), interval_,
                     Time::kMaxFrame);
}

void WindowLoop::wait() {
    FrameWait w = nextWait();
    // Only an endless wait counts as sleep. After a wait with a timeout the real time must reach
    // the app, or its timers would fall behind.
    slept_ = std::isinf(w.seconds);
    SDL_Event e;
    if (!w.endsOnEvent) {
        if (w.seconds > 0) SDL_Delay(static_cast<Uint32>(w.seconds * 1000.0));
        return;
    }
    // Rounded up, so 0.4 ms left becomes 1 ms and not 0, which would spin until the timer is due.
    // For SDL_WaitEvent, -1 just marks the endless case.
    int ms = slept_ ? -1 : static_cast<int>(std::ceil(w.seconds * 1000.0));
    // The wait takes the event off the queue, so it has to be handled here: the next step would
    // not see it.
    if (ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms)) handle(e);
}

void runWindowLoop(App& app) {
    SdlRenderer* renderer = sdlRenderer(app);
    if (!renderer) return;
    WindowLoop loop(app, *renderer);
    while (loop.step()) loop.wait();
}

}  // namespace engine
