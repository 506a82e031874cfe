// Every game in play, headless in the software renderer: the cost of a frame after the
// countdown, with the game's own motion and a player's tap on its board every half second.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

using quivela::test::Harness;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesBetweenTaps = 30;
constexpr int kWarmFrames = 300;   // new pictures rasterised, kept copies made
constexpr int kTimedFrames = 600;  // the same ten seconds of play at every size

const char* const kGames[] = {"AComer",        "CualSoy",    "DeMenorAMayor",     "Descubreme",
                              "DulceDefensa",  "EnElEspejo", "EncuentraMiPareja", "Encuentrame",
                              "HoraDelPostre", "IgualQueTu", "Iguales",           "Laboratorio",
                              "LlevameACasa",  "Pulsame",    "Repetidos",         "SigueElCamino",
                              "Stop",          "TodoEnOrden"};

// The game in play at Desafio level 30 (its record set, so play starts without how-to).
quivela::NucleoJuego& startPlay(Harness& h, const std::string& game) {
    h.store().setInt("Dificultad", 2);
    h.store().setInt("NivelJuegoDesafio" + game, 30);
    h.store().setInt(game + "RecordDesafio", 1);
    h.load(game);
    h.press("botonJugar");
    h.advance(3.5f, kFrame);
    return *static_cast<quivela::NucleoJuego*>(h.app().scene()->controller());
}

// The centres of the board's buttons a player could tap now (the pause button aside).
void tappable(engine::Node& node, std::vector<engine::Vec2>& out) {
    if (!node.activeSelf()) return;
    if (auto* b = node.get<engine::Button>(); b && b->interactable && b->action != "BotonPause") {
        engine::Rect r = node.worldRect();
        out.push_back({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    for (const auto& c : node.children()) tappable(*c, out);
}

void playFrame(benchmark::State& state, const std::string& game, int width) {
    quivela::test::HarnessOptions options;
    options.renderer = true;
    options.windowWidth = width;
    options.windowHeight = width * 16 / 9;
    Harness h(options);
    quivela::NucleoJuego* play = &startPlay(h, game);
    const float clock = play->time;
    engine::Random random(7);
    long frame = 0, restarts = 0;
    auto step = [&] {
        play->time = clock;  // the clock never runs out
        if (++frame % kFramesBetweenTaps == 0 && play->panelJuego) {
            std::vector<engine::Vec2> at;
            tappable(*play->panelJuego, at);
            if (!at.empty()) h.tapAt(at[random.range(0, static_cast<int>(at.size()))]);
        }
        h.frames(1, kFrame);
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        if (play->acabado) play = &startPlay(h, game);
        step();
    }
    for (auto _ : state) {
        if (play->acabado) {
            state.PauseTiming();
            play = &startPlay(h, game);
            ++restarts;
            state.ResumeTiming();
        }
        step();
    }
    state.counters["restarts"] = static_cast<double>(restarts);
}

const bool registered = [] {
    for (const std::string game : kGames) {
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
