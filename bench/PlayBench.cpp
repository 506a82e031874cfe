// Every game in play, headless in the software renderer: the cost of a frame after the
// countdown, with the game's own motion and a player's tap on its board every half second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "Scripts/TablaJuegos.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"
#include "tests/testkit/EmpezarDesafio30.hpp"
#include "tests/testkit/Harness.hpp"
#include "tests/testkit/Player.hpp"

namespace {

using quivela::test::EmpezarDesafio30;
using quivela::test::Harness;
using quivela::test::tapRandomButton;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesBetweenTaps = 30;
constexpr int kWarmFrames = 300;   // new pictures rasterised, kept copies made
constexpr int kTimedFrames = 600;  // the same ten seconds of play at every size

void playFrame(benchmark::State& state, const std::string& game, int width) {
    quivela::test::HarnessOptions options;
    options.renderer = true;
    options.windowWidth = width;
    options.windowHeight = width * 16 / 9;
    Harness h(options);
    auto start = [&] { return &EmpezarDesafio30<quivela::NucleoJuego>(h, game); };
    quivela::NucleoJuego* play = start();
    const float clock = play->time;
    engine::Random random(7);
    long frame = 0, restarts = 0;
    auto step = [&] {
        play->time = clock;  // the clock never runs out
        if (++frame % kFramesBetweenTaps == 0 && play->panelJuego)
            tapRandomButton(h, *play->panelJuego, random);
        h.frames(1, kFrame);
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        if (play->acabado) play = start();
        step();
    }
    for (auto _ : state) {
        if (play->acabado) {
            state.PauseTiming();
            play = start();
            ++restarts;
            state.ResumeTiming();
        }
        step();
    }
    state.counters["restarts"] = static_cast<double>(restarts);
}

const bool registered = [] {
    for (const quivela::Juegos& juego : quivela::TablaJuegos()) {
        const std::string& game = juego.nombreJuego;
        std::vector<int> widths{540, 1080};
        if (game == "Pulsame") widths.push_back(2160);
        for (int width : widths)
            benchmark::RegisterBenchmark(
                ("BM_PlayFrame/" + game + "/" + std::to_string(width)).c_str(), playFrame, game,
                width)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kTimedFrames);
    }
    return true;
}();

}  // namespace
