// What a player sees and hears: frame cost, cold start, synthesis.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/Score.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

// Times three costs: drawing a canvas full of widgets, running the game's binary as a child
// process, and rendering the song scores to sound. The cases share just the two asset paths; each
// does its setup before its timed loop, so that loading, parsing and building the argument list
// stay out of the figures. The child gets this process's environment, including any variable an
// earlier case has set.
extern char** environ;

namespace {

namespace fs = std::filesystem;
const std::string kAssets = QUIVELA_ASSETS_DIR;
// Built from kAssets, so it must stay below it: constants in one source file are initialised in
// the order they are written.
const std::string kTestAssets = kAssets + "/../tests/media/assets";

// 300 widgets: 100 cards with an emoji picture each (200 images) and 100 labels, in the
// headless backend at 540 x 960, drawn whole every frame.
void BM_FrameOf300Widgets(benchmark::State& state) {
    // Has to come before the renderer is created, since SDL reads the variable when its video
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::AppConfig config;
    config.assetsDir = kTestAssets;
    config.storePath = ":memory:";
    engine::App app(config);
    engine::registerWidgets(app.widgets());
    app.log().echo = false;
    engine::RendererOptions options;
    // The renderer is given the game's assets, while the app above loads its scene from the test
    // assets.
    options.assetsDir = kAssets;
    auto renderer = engine::SdlRenderer::create(options, app.log());
    app.device().screenSize = renderer->outputSize();
    // Taken before the pointer is moved away; the move leaves the object where it is, so the
    // reference still works for the draws below.
    engine::SdlRenderer& r = *renderer;
    app.setRenderer(std::move(renderer));
    app.loadScene("MediaPrueba");
    engine::Node& canvas = app.scene()->canvas();
    for (int i = 0; i < 100; ++i) {
        engine::Node& card = canvas.createChild("card" + std::to_string(i));
        // Ten columns 100 apart and ten rows 150 apart, centred on x: card 37 is column 7, row 3,
        // at (250, -250).
        card.rect().anchoredPosition = {static_cast<float>(i % 10 * 100 - 450),
                                        static_cast<float>(i / 10 * 150 - 700)};
        card.rect().sizeDelta = {90, 90};
        card.add<engine::Image>().sprite = "Imagenes/UI/panel";
        engine::Node& picture = card.createChild("picture");
        picture.rect().sizeDelta = {70, 70};
        // 37 and 360 share no factor, so all 100 pictures get different angles: card 10 gets 370 %
        // 360 = 10 degrees.
        picture.rect().rotation = static_cast<float>(i * 37 % 360);
        picture.add<engine::Image>().sprite = "Imagenes/Juegos/COMUN/" + std::to_string(i + 1);
        engine::Node& label = canvas.createChild("label" + std::to_string(i));
        // The label is a sibling of the card, not its child, so it needs the card's position plus
        // the offset.
        label.rect().anchoredPosition = card.rect().anchoredPosition + engine::Vec2{0, -60};
        label.rect().sizeDelta = {100, 30};
        label.add<engine::Text>().setText(std::to_string(i * 7));
    }
    r.draw(app);  // warm the caches
    for (auto _ : state) {
        // Nothing changes between iterations; this makes each draw a full one.
        r.invalidate();
        r.draw(app);
    }
}
BENCHMARK(BM_FrameOf300Widgets)->Unit(benchmark::kMillisecond);

// The binary from exec to its first drawn frame (headless, one frame, no audio).
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    bool game = fs::exists(kAssets + "/scenes/InicioBienvenida.json");
    std::string store = (fs::temp_directory_path() / "quivela-bench.db").string();
    std::vector<std::string> args = {QUIVELA_BINARY, "--headless", "--frames", "1",
                                     "--store",      store};
    if (!game) args.insert(args.end(), {"--assets", kTestAssets, "--scene", "MediaPrueba"});
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change or grow from here on.
    // posix_spawn needs the null pointer after the last one.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // The wait lasts until the child has exited, so its shutdown is part of the measured time.
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
            waitpid(pid, &status, 0);
    }
    state.SetLabel(game ? "first scene" : "test scene");
    fs::remove(store);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SynthesiseAllSongs(benchmark::State& state) {
    std::vector<engine::Score> scores;
    for (const auto& entry : fs::directory_iterator(kAssets + "/sounds/songs")) {
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        scores.push_back(engine::parseScore(text.str(), error));
    }
    // One iteration renders the whole list, so the time grows with the number of songs, which the
    // label reports. DoNotOptimize keeps the unused results from being optimised away.
    for (auto _ : state)
        for (const auto& s : scores) benchmark::DoNotOptimize(engine::renderScore(s));
    state.SetLabel(std::to_string(scores.size()) + " songs");
}
BENCHMARK(BM_SynthesiseAllSongs)->Unit(benchmark::kMillisecond);

}  // namespace
