// The window loop's step: a touch or click that lifts on a button presses it once, and a
// loop that cannot quit (a page) ignores the window's close and the back key.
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

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // A finger at a point of the window, 0..1 across and down (the card covers the middle).
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The left mouse button at window points (108 x 192: the card spans 24..84 x 66..126).
    static SDL_Event mouse(Uint32 which, Uint32 type = SDL_MOUSEBUTTONDOWN, int x = 54,
                           int y = 96) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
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

// A press is a finger or the left button going down and lifting on the card; one finger at a
// time presses, and a second one never presses a second time.
TEST_F(LoopTest, EachTouchAndClickThatLiftsOnTheCardTapsOnce) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int taps;
        bool multiTouch = false;
    };
    const Uint32 down = SDL_FINGERDOWN, up = SDL_FINGERUP, move = SDL_FINGERMOTION;
    const Case cases[] = {
        {"a touch and SDL's mouse copy of it",
         {finger(down, 1), mouse(SDL_TOUCH_MOUSEID), finger(up, 1)},
         1},
        {"a mouse click", {mouse(0), mouse(0, SDL_MOUSEBUTTONUP)}, 1},
        {"the mouse dragged off the card",
         {mouse(0), mouse(0, SDL_MOUSEMOTION, 5, 5), mouse(0, SDL_MOUSEBUTTONUP, 5, 5)},
         0},
        {"a finger slid off the card",
         {finger(down, 1), finger(move, 1, 0.05f, 0.05f), finger(up, 1, 0.05f, 0.05f)},
         0},
        {"a finger slid off and back",
         {finger(down, 1), finger(move, 1, 0.05f, 0.05f), finger(move, 1), finger(up, 1)},
         1},
        {"a second finger while the first is down",
         {finger(down, 1), finger(down, 2), finger(up, 2), finger(up, 1)},
         1},
        {"the first finger lifts while a second one is down",
         {finger(down, 1), finger(down, 2), finger(up, 1), finger(up, 2)},
         1},
        {"with multi-touch a second finger takes over",
         {finger(down, 1), finger(down, 2), finger(up, 1), finger(up, 2)},
         1,
         true},
    };
    for (const Case& c : cases) {
        app().device().setMultiTouch(c.multiTouch);
        quiet->taps = 0;
        for (const SDL_Event& e : c.events) {
            push(e);
            EXPECT_TRUE(loop->step());
        }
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
