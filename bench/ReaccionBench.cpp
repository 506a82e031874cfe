// Reaction game costs: a frame of Pulsame at its fastest spawns with a full board, and a
// DeMenorAMayor board of 25 numbers written anew.
#include <benchmark/benchmark.h>

#include "Scripts/Juegos/DeMenorAMayor.hpp"
#include "Scripts/Juegos/Pulsame.hpp"
#include "Scripts/Juegos/Pulsame/NivelesPulsame.hpp"
#include "tests/testkit/EmpezarDesafio30.hpp"
#include "engine/core/App.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

using quivela::test::Harness;

using quivela::test::EmpezarDesafio30;

// Pulsame spawns every 0.26 s at Desafio 30; every square holds a fading object.
void BM_FramePulsameTableroLleno(benchmark::State& state) {
    Harness h;
    auto& p = EmpezarDesafio30<quivela::Pulsame>(h, "Pulsame");
    for (auto _ : state) {
        p.time = 40.f;  // keep the play running
        for (const auto& c : p.listaObjetos)
            if (!quivela::Pulsame::ImagenObjeto(*c)->node().activeSelf())
                p.ColocarObjeto(*c, quivela::kCuadradoVerde);
        h.frames(1);
    }
    state.counters["interval_s"] = p.tiempoSalidaNuevoObj;
}
BENCHMARK(BM_FramePulsameTableroLleno)->Unit(benchmark::kMicrosecond);

// A new DeMenorAMayor board of 25 numbers in four colours, and the frame that lays it out.
void BM_TableroDeMenorAMayor25Numeros(benchmark::State& state) {
    Harness h;
    auto& d = EmpezarDesafio30<quivela::DeMenorAMayor>(h, "DeMenorAMayor");
    for (auto _ : state) {
        d.time = 45.f;
        d.RellenarPanelGrandeDeNuevo();
        h.frames(1);
    }
    state.counters["numbers"] = d.numeroObjetosPanel;
}
BENCHMARK(BM_TableroDeMenorAMayor25Numeros)->Unit(benchmark::kMicrosecond);

}  // namespace
