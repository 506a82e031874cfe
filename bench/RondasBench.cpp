// Round games without a clock: a frame of AComer while a dish glides, and one whole round of
// TodoEnOrden at Desafio 30 (12 pictures shown, repeated back, the strip emptied).
#include <benchmark/benchmark.h>

#include "Scripts/Juegos/AComer.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/TodoEnOrden.hpp"
#include "tests/testkit/EmpezarDesafio30.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

using quivela::test::Harness;

using quivela::test::EmpezarDesafio30;

// Every frame holds a glide step (the dish is sent back to its start when it arrives).
void BM_FrameAComerPlatoDeslizandose(benchmark::State& state) {
    Harness h;
    auto& a = EmpezarDesafio30<quivela::AComer>(h, "AComer");
    for (auto _ : state) {
        if (!a.moviendoPlatoAMesa) {
            state.PauseTiming();
            a.StopAllRoutines();
            a.SacarNuevoPlato();
            state.ResumeTiming();
        }
        h.frames(1, 0.02f);
    }
}
BENCHMARK(BM_FrameAComerPlatoDeslizandose)->Unit(benchmark::kMicrosecond);

// The button showing a picture of the round (null when none does).
engine::Node* BotonDe(quivela::TodoEnOrden& t, int id) {
    for (const auto* fila : {&t.contenedorBotonesRespuestas1, &t.contenedorBotonesRespuestas2})
        for (const auto& b : (*fila)->children())
            if (quivela::IdDeImagen(*quivela::ImagenHija(*b)) == id) return b.get();
    return nullptr;
}

void BM_RondaTodoEnOrden(benchmark::State& state) {
    Harness h;
    auto& t = EmpezarDesafio30<quivela::TodoEnOrden>(h, "TodoEnOrden");
    for (auto _ : state) {
        t.turnosJugados = 0;  // never the end of play
        while (!t.jugando) h.frames(1, 1.f / 30.f);
        for (int id : std::vector<int>(t.listaImagenesAMemorizar))
            if (engine::Node* b = BotonDe(t, id)) t.ObjetoClicado(*b);
        h.advance(1.8f, 1.f / 30.f);
    }
}
BENCHMARK(BM_RondaTodoEnOrden)->Unit(benchmark::kMillisecond);

}  // namespace
