#include "engine/desktop/WindowLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/core/App.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/render/SdlRenderer.hpp"

namespace engine {

namespace {

constexpr double kFrameCap = 1.0 / 60.0;
constexpr int kIdleWaitMs = 1000;

class EventHandler {
public:
    EventHandler(App& app, SdlRenderer& renderer) : app_(app), renderer_(renderer) {}

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                app_.requestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    app_.setScreenSize(renderer_.outputSize());
                break;
            case SDL_KEYDOWN:
                if ((e.key.keysym.sym == SDLK_ESCAPE ||
                     e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
                    app_.device().backLeavesApp)
                    app_.requestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches come as finger events; SDL's mouse copies of them are skipped.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    Vec2 k = renderer_.pixelsPerPoint();
                    app_.tapScreen({static_cast<float>(e.button.x) * k.x,
                                    static_cast<float>(e.button.y) * k.y});
                }
                break;
            case SDL_FINGERDOWN:
                if (app_.device().multiTouch || fingers_.empty()) {
                    Vec2 out = renderer_.outputSize();
                    app_.tapScreen({e.tfinger.x * out.x, e.tfinger.y * out.y});
                }
                fingers_.insert(e.tfinger.fingerId);
                break;
            case SDL_FINGERUP:
                fingers_.erase(e.tfinger.fingerId);
                break;
            default:
                break;
        }
    }

private:
    App& app_;
    SdlRenderer& renderer_;
    std::set<SDL_FingerID> fingers_;
};

}  // namespace

void runWindowLoop(App& app) {
    SdlRenderer* renderer = sdlRenderer(app);
    if (!renderer) return;
    EventHandler events(app, *renderer);
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool awake = false;
    while (!app.quitRequested()) {
        if (app.device().keepAwake != awake) {
            awake = app.device().keepAwake;
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        SDL_Event e;
        bool waited = false;
        if (!app.busy()) {
            // A still screen: sleep until something happens (the timeout keeps the date fresh).
            if (SDL_WaitEventTimeout(&e, kIdleWaitMs)) events.handle(e);
            waited = true;
        }
        while (SDL_PollEvent(&e)) events.handle(e);
        if (app.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / ticks;
        if (waited) dt = std::min(dt, kFrameCap);  // time spent asleep moved nothing
        last = now;
        app.frame(static_cast<float>(dt));
        if (!renderer->vsync()) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
            if (spent < kFrameCap) SDL_Delay(static_cast<Uint32>((kFrameCap - spent) * 1000.0));
        }
    }
}

}  // namespace engine
