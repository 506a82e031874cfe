// Every scene of the game, headless in the software renderer: the cost of a frame (still, and
// with something moving on it) at two screen sizes, and the cost of changing to the scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Registro.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/UserDirs.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Widgets.hpp"

namespace {

namespace fs = std::filesystem;
const std::string kAssets = QUIVELA_ASSETS_DIR;
constexpr float kFrame = 1.f / 60.f;
const char* const kFrom = "InicioGeneral";  // the scene a change starts from

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kAssets + "/scenes", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<engine::App> makeApp(int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::AppConfig config;
    config.assetsDir = kAssets;
    config.storePath = ":memory:";
    config.seed = 1;
    config.headless = true;
    config.windowWidth = width;
    config.windowHeight = height;
    config.logEcho = engine::LogLevel::Error;
    auto app = std::make_unique<engine::App>(config);
    engine::registerWidgets(app->widgets());
    quivela::RegistrarControladores(app->registry());
    engine::attachMedia(*app, {engine::userCacheDir(), {}});
    return app;
}

// One frame of the scene a second after it was loaded; `moving`: a small square moves across
// it every frame, so something on screen changes; `whole`: every frame is drawn whole, as
// after a change of the window.
void sceneFrame(benchmark::State& state, const std::string& scene, int width, bool moving,
                bool whole) {
    auto app = makeApp(width, width * 16 / 9);
    app->loadScene(scene);
    app->advance(1.f, kFrame);
    engine::Node* probe = nullptr;
    if (moving) {
        probe = &app->scene()->canvas().createChild("benchProbe");
        probe->rect().sizeDelta = {24, 24};
        probe->add<engine::Image>();
        app->keepAcrossLoads(*probe);
    }
    int step = 0;
    for (auto _ : state) {
        if (probe) probe->rect().anchoredPosition = {float(step++ % 400) - 200.f, 0.f};
        if (whole) engine::sdlRenderer(*app)->invalidate();
        app->frame(kFrame);
    }
}

enum class Visit { First, Cold, Again };

// From kFrom to the scene and its first drawn frame. First: in a newly started app, so nothing
// of the scene has been drawn before (its rasters may be on disk); Cold: the same with no
// rasters on disk; Again: the scene was visited before.
void sceneChange(benchmark::State& state, const std::string& scene, int width, Visit visit) {
    const bool fresh = visit != Visit::Again;
    std::unique_ptr<engine::App> app;
    if (!fresh) {
        app = makeApp(width, width * 16 / 9);
        app->loadScene(scene);
        app->frame(kFrame);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (visit == Visit::Cold) fs::remove_all(engine::userCacheDir() / "sprites");
        if (fresh) app = makeApp(width, width * 16 / 9);
        app->loadScene(kFrom);
        app->frame(kFrame);
        state.ResumeTiming();
        app->loadScene(scene);
        app->frame(kFrame);
    }
}

const bool registered = [] {
    for (const std::string& scene : sceneNames()) {
        for (int width : {540, 1080})
            for (bool moving : {false, true}) {
                std::string name = std::string(moving ? "BM_MovingFrame/" : "BM_StillFrame/") +
                                   scene + "/" + std::to_string(width);
                benchmark::RegisterBenchmark(name.c_str(), sceneFrame, scene, width, moving, false)
                    ->Unit(benchmark::kMillisecond);
            }
        benchmark::RegisterBenchmark(("BM_WholeFrame/" + scene + "/540").c_str(), sceneFrame, scene,
                                     540, false, true)
            ->Unit(benchmark::kMillisecond);
        for (int width : {540, 1080})
            for (auto [visit, name] : {std::pair{Visit::First, "BM_SceneFirstVisit/"},
                                       std::pair{Visit::Cold, "BM_SceneColdVisit/"},
                                       std::pair{Visit::Again, "BM_SceneRevisit/"}})
                if (visit != Visit::Cold || width == 540)  // cold: the slow case, once
                    benchmark::RegisterBenchmark(
                        (name + scene + "/" + std::to_string(width)).c_str(), sceneChange, scene,
                        width, visit)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(visit == Visit::Again ? 10 : 5);
    }
    return true;
}();

}  // namespace
