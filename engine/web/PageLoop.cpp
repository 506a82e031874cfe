#include "engine/web/PageLoop.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Viewport.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/desktop/WindowLoop.hpp"
#include "engine/render/SdlRenderer.hpp"

namespace engine {

namespace {

// How long the page's steps took, in milliseconds: those that stayed in their scene (play)
// and those that changed it.
struct StepTimes {
    std::vector<float> play, change;
    void add(bool changed, float ms) {
        auto& v = changed ? change : play;
        if (v.size() < 100000) v.push_back(ms);
    }
    static std::string describe(std::vector<float> v) {
        if (v.empty()) return "0";
        std::sort(v.begin(), v.end());
        char out[96];
        std::snprintf(out, sizeof out, "%zu %.2f %.2f %.2f", v.size(), v[v.size() / 2],
                      v[v.size() * 95 / 100], v.back());
        return out;
    }
};

struct Page {
    std::unique_ptr<App> app;
    SdlRenderer& renderer;
    WindowLoop loop;
    bool shown = false;
    bool awake = false;
    StepTimes times;
    std::string answer;  // the last hook's text
    Page(std::unique_ptr<App> a, SdlRenderer& r)
        : app(std::move(a)), renderer(r), loop(*app, r, /*canQuit*/ false) {}
};

// One display frame of the page.
void turn(void* data) {
    Page& page = *static_cast<Page*>(data);
    const std::string before = page.app->sceneName();
    const double start = emscripten_get_now();
    page.loop.step();
    if (page.app->device().keepAwake != page.awake) {
        page.awake = page.app->device().keepAwake;
        EM_ASM({ Module.quivelaKeepAwake($0); }, page.awake);
    }
    page.times.add(page.app->sceneName() != before, float(emscripten_get_now() - start));
    if (!page.shown && page.renderer.framesDrawn() > 0) {
        page.shown = true;
        EM_ASM(Module.quivelaFirstFrame());
    }
}

}  // namespace

void runPageLoop(std::unique_ptr<App> app) {
    SdlRenderer* renderer = sdlRenderer(*app);
    if (!renderer) return;
    // pre.js coalesces the copies: one at a time, and one more if a change came meanwhile.
    app->store().setAfterWrite([] { EM_ASM(Module.quivelaSyncStore()); });
    auto page = std::make_unique<Page>(std::move(app), *renderer);
    EM_ASM({ Module.quivelaPage = $0; }, page.get());
    // The browser owns the page from here on: nothing ends a page's loop, and main returns
    // without unwinding it (simulate_infinite_loop 0).
    emscripten_set_main_loop_arg(turn, page.release(), 0, 0);
}

void showStartFailure(const char* reason, const std::string& detail) {
    EM_ASM({ Module.quivelaStartFailed(UTF8ToString($0), UTF8ToString($1)); }, reason,
           detail.c_str());
}

}  // namespace engine

// What the page's smoke test (web/smoke.js) reads; `page` is Module.quivelaPage.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quivela_scene(void* data) {
    auto* page = static_cast<engine::Page*>(data);
    page->answer = page->app->sceneName();
    return page->answer.c_str();
}

// "x y": the centre of a shown node of the running scene, in the canvas's CSS pixels from its
// top-left corner; "" when there is no such node or it is hidden.
EMSCRIPTEN_KEEPALIVE const char* quivela_node(void* data, const char* node) {
    auto* page = static_cast<engine::Page*>(data);
    engine::App& app = *page->app;
    engine::Node* n = app.scene() ? app.scene()->resolve(node) : nullptr;
    page->answer.clear();
    if (!n || !n->activeInHierarchy()) return "";
    engine::Vec2 pixel =
        engine::canvasToWindow(page->renderer.outputSize(), n->worldRect().center());
    engine::Vec2 k = page->renderer.pixelsPerPoint();
    page->answer = std::to_string(pixel.x / k.x) + " " + std::to_string(pixel.y / k.y);
    return page->answer.c_str();
}

// A setting of the store as an integer; `missing` when it has none.
EMSCRIPTEN_KEEPALIVE int quivela_setting(void* data, const char* key, int missing) {
    return static_cast<engine::Page*>(data)->app->store().getInt(key, missing);
}

// Opens a scene as a button of the game would.
EMSCRIPTEN_KEEPALIVE void quivela_open(void* data, const char* scene) {
    static_cast<engine::Page*>(data)->app->loadScene(scene);
}

// Frames drawn so far (a still screen draws none).
EMSCRIPTEN_KEEPALIVE double quivela_frames(void* data) {
    return static_cast<double>(static_cast<engine::Page*>(data)->renderer.framesDrawn());
}

// "count median p95 max" of the steps' milliseconds, play steps then scene changes.
EMSCRIPTEN_KEEPALIVE const char* quivela_step_times(void* data) {
    auto* page = static_cast<engine::Page*>(data);
    page->answer = engine::StepTimes::describe(page->times.play) + " | " +
                   engine::StepTimes::describe(page->times.change);
    return page->answer.c_str();
}
}
