// Game costs: a frame of Encuentrame in play at 48 cards, and the end of a play.
#include <benchmark/benchmark.h>

#include "Scripts/Juegos/Encuentrame.hpp"
#include "engine/core/App.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

using quivela::Encuentrame;
using quivela::test::Harness;

// Encuentrame in play at Desafio level 27 (42 cards), its board then refilled to 48.
Encuentrame& EmpezarEncuentrame(Harness& h) {
    h.store().setInt("Dificultad", 2);
    h.store().setInt("NivelJuegoDesafioEncuentrame", 27);
    h.store().setInt("EncuentrameRecordDesafio", 1);
    h.load("Encuentrame");
    h.press("botonJugar");
    h.advance(3.5f);
    auto& e = *static_cast<Encuentrame*>(h.app().scene()->controller());
    e.RellenarPanelGrandeDeNuevo(48);
    h.frames(1);
    return e;
}

void BM_FrameEncuentrame48Cartas(benchmark::State& state) {
    Harness h;
    Encuentrame& e = EmpezarEncuentrame(h);
    for (auto _ : state) {
        e.time = 60.f;  // keep the play running
        h.frames(1);
    }
    state.counters["cards"] = double(e.cartas.contenedorObjetosJuego->childCount());
}
BENCHMARK(BM_FrameEncuentrame48Cartas)->Unit(benchmark::kMicrosecond);

// A frame in which a card is hit and all 48 pictures change (the change-all step included).
void BM_FrameEncuentrameAciertoCambiaTodo(benchmark::State& state) {
    Harness h;
    Encuentrame& e = EmpezarEncuentrame(h);
    for (auto _ : state) {
        e.time = 60.f;
        e.CambiarTodosLosObjetos();
        h.frames(1);
    }
}
BENCHMARK(BM_FrameEncuentrameAciertoCambiaTodo)->Unit(benchmark::kMicrosecond);

// The end of play: the settlement and all its store writes, with the training deltas on.
void BM_FinDePartida(benchmark::State& state) {
    Harness h;
    h.store().setInt("Entrenando", 1);
    for (auto _ : state) {
        state.PauseTiming();
        Encuentrame& e = EmpezarEncuentrame(h);
        e.puntuacionInt = 90000 + int(state.iterations());
        state.ResumeTiming();
        e.AcabarJuego();
    }
}
BENCHMARK(BM_FinDePartida)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
