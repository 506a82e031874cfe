// Drawing again only what changed, from kept stretched copies, gives the very pixels a whole
// redraw gives, on every screen of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "Scripts/TablaJuegos.hpp"
#include "engine/core/Random.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "tests/testkit/EmpezarDesafio30.hpp"
#include "tests/testkit/Harness.hpp"
#include "tests/testkit/Player.hpp"

namespace {

// Sorted because a folder is listed in no fixed order, and runs should go through the scenes
// alike.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(QUIVELA_ASSETS_DIR) + "/scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<Uint32> pixels(SDL_Renderer* r) {
    int w = 0, hgt = 0;
    SDL_GetRendererOutputSize(r, &w, &hgt);
    std::vector<Uint32> out(static_cast<std::size_t>(w) * hgt);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    return out;
}

// A small square that crosses the screen, one step a frame.
engine::Node& addMover(quivela::test::Harness& h) {
    engine::Node& n = h.app().scene()->canvas().createChild("mover");
    n.rect().sizeDelta = {30, 30};
    n.add<engine::Image>().color = {0.2f, 0.4f, 0.9f, 0.7f};
    return n;
}

// Empty when both show the same pixels; else where they first differ.
std::string differenceOf(SDL_Renderer* one, SDL_Renderer* other, int width) {
    const auto a = pixels(one), b = pixels(other);
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin());
    if (differ.first == a.end()) return "";
    const auto at = differ.first - a.begin();
    const auto count = std::count_if(
        a.begin(), a.end(), [&, i = std::size_t{0}](Uint32 p) mutable { return p != b[i++]; });
    return "first differing pixel at " + std::to_string(at % width) + "," +
           std::to_string(at / width) + ", " + std::to_string(count) + " pixels differ";
}

struct Shape {
    int width, height;
};

// The window shapes the game is looked at in: 9:16, 3:4, 9:19.5, 1:1, 16:9.
const Shape kShapes[] = {{540, 960}, {768, 1024}, {540, 1170}, {960, 960}, {1280, 720}};

// Two harnesses on the same game: one drawing every frame whole, one drawing what changed.
struct TwoRenderers {
    explicit TwoRenderers(Shape shape)
        : whole(options(shape, false)), reused(options(shape, true)) {}
    static quivela::test::HarnessOptions options(Shape shape, bool reuse) {
        quivela::test::HarnessOptions o;
        o.renderer = true;
        o.windowWidth = shape.width;
        o.windowHeight = shape.height;
        o.reuseFrames = reuse;
        return o;
    }
    std::string difference(int width) {
        return differenceOf(engine::sdlRenderer(whole.app())->sdl(),
                            engine::sdlRenderer(reused.app())->sdl(), width);
    }
    quivela::test::Harness whole, reused;
};

}  // namespace

class FrameReuse : public testing::TestWithParam<Shape> {};

TEST_P(FrameReuse, EveryScreenDrawsTheSamePixelsAsAWholeRedraw) {
    const Shape shape = GetParam();
    const int checkpoints[] = {1, 2, 3, 12, 40};
    for (const std::string& scene : sceneNames()) {
        TwoRenderers two(shape);
        ASSERT_TRUE(two.whole.load(scene) && two.reused.load(scene)) << scene;
        engine::Node* movers[] = {&addMover(two.whole), &addMover(two.reused)};
        for (int frame = 1; frame <= checkpoints[std::size(checkpoints) - 1]; ++frame) {
            for (engine::Node* m : movers)
                m->rect().anchoredPosition = {-400.f + 23.f * frame, -300.f + 11.f * frame};
            two.whole.frames(1);
            two.reused.frames(1);
            if (std::find(std::begin(checkpoints), std::end(checkpoints), frame) ==
                std::end(checkpoints))
                continue;
            const std::string difference = two.difference(shape.width);
            ASSERT_TRUE(difference.empty()) << scene << ", frame " << frame << ": " << difference;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameReuse, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& i) {
                             return std::to_string(i.param.width) + "x" +
                                    std::to_string(i.param.height);
                         });

// Every game in play, with its own motion (fades, glides, flights, card covers) and a
// player's taps: the frames drawn from what changed are the frames drawn whole. (One game, drawn
// whole by a second renderer at the checks, so the check never rests on two games keeping step.)
class FrameReuseInPlay : public testing::TestWithParam<std::string> {};

TEST_P(FrameReuseInPlay, DrawsTheSamePixelsAsAWholeRedraw) {
    const Shape shape = kShapes[0];
    quivela::test::Harness h(TwoRenderers::options(shape, true));
    engine::RendererOptions options;
    options.reuseFrames = false;
    options.assetsDir = h.app().config().assetsDir;
    options.width = shape.width;
    options.height = shape.height;
    auto whole = engine::SdlRenderer::create(options, h.app().log());
    ASSERT_TRUE(whole);
    auto& play = quivela::test::EmpezarDesafio30<quivela::NucleoJuego>(h, GetParam());
    engine::Random taps(7);
    for (int frame = 1; frame <= 150; ++frame) {
        if (frame % 25 == 0 && play.panelJuego)
            quivela::test::tapRandomButton(h, *play.panelJuego, taps);
        h.frames(1);
        if (frame % 5 != 0 && frame > 3) continue;
        whole->draw(h.app());
        const std::string difference =
            differenceOf(whole->sdl(), engine::sdlRenderer(h.app())->sdl(), shape.width);
        ASSERT_TRUE(difference.empty())
            << GetParam() << ", frame " << frame << " of play: " << difference;
    }
}

namespace {

std::vector<std::string> gameNames() {
    std::vector<std::string> names;
    for (const quivela::Juegos& j : quivela::TablaJuegos()) names.push_back(j.nombreJuego);
    return names;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Games, FrameReuseInPlay, testing::ValuesIn(gameNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });
