// The window loop's step: a touch taps once, and a loop that cannot quit (a page) ignores the
// window's close and the back key.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.hpp"
#include "engine/desktop/WindowLoop.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "tests/engine/Probe.hpp"

using namespace enginetest;

namespace {

// A controller with one button.
class Quiet : public engine::Behaviour {
public:
    Quiet() {
        method("A", [this] { ++taps; });
    }
    int taps = 0;
};

// The fixture's base builds the harness in its constructor, so app() is usable once SetUp runs.
struct LoopTest : ::testing::Test, EngineFixture {
    std::unique_ptr<engine::WindowLoop> loop;
    Quiet* quiet = nullptr;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // The SDL queue is shared by the whole process, so events left by an earlier test would
        // otherwise reach the first step of this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        app().registry().add<Quiet>("Quiet");
        scene("Board", R"({"controller": "Quiet", "nodes": [
            {"name": "card", "size": [600, 600], "image": {}, "button": {"action": "A"}}]})");
        ASSERT_TRUE(h->load("Board"));
        // Points into the loaded scene, so it holds only while "Board" stays loaded.
        quiet = static_cast<Quiet*>(app().scene()->controller());
        engine::RendererOptions options;
        // A tenth of the 1080 x 1920 canvas, so the middle of the window is pixel (54, 96).
        options.width = 108;
        options.height = 192;
        auto renderer = engine::SdlRenderer::create(options, app().log());
        ASSERT_TRUE(renderer);
        // Taken before the move below, which hands ownership to the app; the loop still needs a
        // reference to it.
        renderer_ = renderer.get();
        app().setRenderer(std::move(renderer));
        app().device().screenSize = renderer_->outputSize();
        makeLoop(true);
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void makeLoop(bool canQuit) {
        loop = std::make_unique<engine::WindowLoop>(app(), *renderer_, canQuit);
    }

    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure. A failed assertion leaves only this helper, and the test goes on.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // Finger positions are fractions of the window: 0.5 and 0.5 of 108 x 192 is (54, 96), the same
    // spot that mouse() presses in pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        return e;
    }
    // The source id tells a real mouse (0 here) from the copy SDL makes of a touch
    // (SDL_TOUCH_MOUSEID).
    static SDL_Event mouse(Uint32 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 54;
        e.button.y = 96;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }

    engine::SdlRenderer* renderer_ = nullptr;
};

}  // namespace

TEST_F(LoopTest, EachTouchAndClickTapsOnce) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int taps;
    };
    const Case cases[] = {
        {"a touch and SDL's mouse copy of it",
         {finger(SDL_FINGERDOWN, 1), mouse(SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 1)},
         1},
        {"a mouse click", {mouse(0)}, 1},
        {"a second finger while the first is down (no multi-touch)",
         {finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERDOWN, 2), finger(SDL_FINGERUP, 2),
          finger(SDL_FINGERUP, 1)},
         1},
    };
    app().device().setMultiTouch(false);
    for (const Case& c : cases) {
        quiet->taps = 0;
        // The whole case is queued before a single step, so that step has to handle the events
        // together and in order.
        for (const SDL_Event& e : c.events) push(e);
        EXPECT_TRUE(loop->step());
        app().frame(0.f);  // settles the deferred work of the tap
        EXPECT_EQ(quiet->taps, c.taps) << c.what;
    }
}

TEST_F(LoopTest, OnlyALoopThatCanQuitEndsOnCloseOrBack) {
    app().device().setBackLeavesApp(true);
    SDL_Event close{};
    close.type = SDL_QUIT;
    makeLoop(false);
    for (SDL_Event e : {close, key(SDLK_ESCAPE)}) {
        push(e);
        EXPECT_TRUE(loop->step());
        EXPECT_FALSE(app().quitRequested());
    }
    // The same close event now ends the loop, which shows that the flag alone makes the
    // difference.
    makeLoop(true);
    push(close);
    EXPECT_FALSE(loop->step());
    EXPECT_TRUE(app().quitRequested());
}
