// The game bar of every game: the score stands in the middle of the bar when the clock is
// hidden, and beside the clock otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

TEST(BarraJuego, LaPuntuacionSeCentraSinReloj) {
    int sinReloj = 0;
    for (const std::string& escena : EscenasDelJuego()) {
        test::Harness h;
        ASSERT_TRUE(h.load(escena)) << escena;
        engine::Node* barra = h.node("barraJuego");
        engine::Node* puntos = h.node("puntuacionText");
        engine::Node* reloj = h.node("tiempoText");
        if (!barra || !puntos || !reloj) continue;  // not a game
        const float desvio = Caja(*puntos).center().x - Caja(*barra).center().x;
        if (reloj->activeSelf()) {
            EXPECT_GT(desvio, 0.f) << escena << ": the score leaves the left to the clock";
        } else {
            ++sinReloj;
            EXPECT_NEAR(desvio, 0.f, 1.f) << escena;
        }
    }
    EXPECT_GT(sinReloj, 0);
}

}  // namespace
}  // namespace quivela::prueba
