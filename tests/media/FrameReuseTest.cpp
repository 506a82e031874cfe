// Drawing again only what changed, from kept stretched copies, gives the very pixels a whole
// redraw gives, on every screen of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/desktop/Media.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "tests/testkit/Harness.hpp"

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

// Reads back what the renderer holds, 4 bytes a pixel with no gap between rows, so pixel x,y is at
// index y * w + x.
std::vector<Uint32> pixels(quivela::test::Harness& h) {
    SDL_Renderer* r = engine::sdlRenderer(h.app())->sdl();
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

}  // namespace

TEST(FrameReuse, EveryScreenDrawsTheSamePixelsAsAWholeRedraw) {
    // In rising order, as the last one also ends the loop. The first frames come one after
    // another, the later ones after reuse has had time to pile up errors.
    const int checkpoints[] = {1, 2, 3, 12, 40};
    for (const std::string& scene : sceneNames()) {
        quivela::test::HarnessOptions options;
        options.renderer = true;
        options.windowWidth = 540;
        options.windowHeight = 960;
        options.reuseFrames = false;
        // The two harnesses differ in reuseFrames alone; anything else that differed could change
        // the pixels too.
        quivela::test::Harness whole(options);
        options.reuseFrames = true;
        quivela::test::Harness reused(options);
        ASSERT_TRUE(whole.load(scene) && reused.load(scene)) << scene;
        engine::Node* movers[] = {&addMover(whole), &addMover(reused)};
        for (int frame = 1; frame <= checkpoints[std::size(checkpoints) - 1]; ++frame) {
            // Both squares get the same place, worked out from the frame number: -377,-289 at
            // frame 1 and 520,140 at frame 40. Each step leaves an old spot to repair and a new
            // one to draw.
            for (engine::Node* m : movers)
                m->rect().anchoredPosition = {-400.f + 23.f * frame, -300.f + 11.f * frame};
            whole.frames(1);
            reused.frames(1);
            // Every frame is drawn, but only the checkpoints are read back and compared.
            if (std::find(std::begin(checkpoints), std::end(checkpoints), frame) ==
                std::end(checkpoints))
                continue;
            const auto a = pixels(whole), b = pixels(reused);
            const auto differ = std::mismatch(a.begin(), a.end(), b.begin());
            // Turns the index back into x and y with the window width set above: 1085 is pixel 5
            // of row 2. The count after it walks b with its own index, in step with a.
            ASSERT_TRUE(differ.first == a.end())
                << scene << ", frame " << frame << ": first differing pixel at "
                << (differ.first - a.begin()) % 540 << "," << (differ.first - a.begin()) / 540
                << ", "
                << std::count_if(a.begin(), a.end(),
                                 [&, i = std::size_t{0}](Uint32 p) mutable { return p != b[i++]; })
                << " pixels differ";
        }
    }
}
