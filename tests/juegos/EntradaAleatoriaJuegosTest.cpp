#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/App.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// Thousands of taps anywhere on a game scene, frames of random length, in both modes and at
// any level; every exit leads back into the game. Nothing may crash or hang, the score never
// goes below 0, nothing is stored after the end of a play, and the store still reads.
class EntradaAleatoriaJuegos : public testing::TestWithParam<std::string> {};

// Enough events that each seed sees plays run out on their clocks: a long clock (Descubreme's
// 100 s) is cut short by random pauses and exits more often.
int Eventos(const std::string& juego) {
    return juego == "Descubreme" ? 30000 : 6000;
}

// Frames between two taps, so that plays still reach their end between the taps that find the
// finger-sized pause and exit buttons: games without a clock, whose plays are long, get more.
int FramesPorToque(const std::string& juego) {
    return juego == "AComer" || juego == "TodoEnOrden" ? 12 : 2;
}

TEST_P(EntradaAleatoriaJuegos, RandomTaps) {
    const std::string juego = GetParam();
    AssetsDePrueba assets;
    for (std::uint64_t semilla : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(semilla);
        Harness h(OpcionesCon(assets, semilla));
        std::mt19937_64 azar(semilla);
        std::uniform_real_distribution<float> x(0.f, 1080.f), paso(0.f, 0.35f);
        std::uniform_int_distribution<int> modo(1, 2), nivel(1, 30);
        int partidas = 0, finales = 0;
        for (int i = 0; i < Eventos(juego); ++i) {
            if (h.sceneName() != juego) {
                h.store().setInt("Dificultad", modo(azar));
                h.store().setInt("NivelJuegoRelax" + juego, nivel(azar));
                h.store().setInt("NivelJuegoDesafio" + juego, nivel(azar));
                ASSERT_TRUE(h.load(juego));
                ++partidas;
            }
            auto* c = Controlador(h);
            ASSERT_NE(c, nullptr);
            const bool acabadoAntes = c->acabado;
            const auto foto = acabadoAntes ? Foto(h.store()) : decltype(Foto(h.store())){};
            std::uniform_real_distribution<float> y(0.f, h.app().canvasSize().y);
            h.app().tapCanvas({x(azar), y(azar)});
            for (int f = FramesPorToque(juego); f > 0; --f) h.app().frame(paso(azar));
            if (h.sceneName() != juego) continue;
            c = Controlador(h);
            ASSERT_GE(c->puntuacionInt, 0);
            if (acabadoAntes && c->acabado) {
                ASSERT_EQ(Foto(h.store()), foto);
            } else if (c->acabado) {
                ++finales;
            }
        }
        EXPECT_GE(partidas, 3);
        EXPECT_GE(finales, 1);
        EXPECT_TRUE(h.store().setInt("pruebaLectura", 5));
        EXPECT_EQ(h.store().getInt("pruebaLectura", 0), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Concentracion, EntradaAleatoriaJuegos,
                         testing::Values("Encuentrame", "Iguales", "SigueElCamino"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Calculo, EntradaAleatoriaJuegos,
                         testing::Values("CualSoy", "Stop", "AComer", "DulceDefensa"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Memoria, EntradaAleatoriaJuegos,
                         testing::Values("HoraDelPostre", "TodoEnOrden", "EncuentraMiPareja"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(InteligenciaEspacial, EntradaAleatoriaJuegos, testing::Values("Repetidos"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Reaccion, EntradaAleatoriaJuegos,
                         testing::Values("DeMenorAMayor", "LlevameACasa", "Pulsame"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Tableros, EntradaAleatoriaJuegos,
                         testing::Values("Laboratorio", "IgualQueTu", "EnElEspejo", "Descubreme"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quivela::test
