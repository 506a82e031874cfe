// The game bar of every game and of the evaluation: the score stands in the middle of the bar
// when the clock is hidden, and otherwise in the middle of the room between the clock and the
// pause button (the bar's end less the button's margin, in a bar with no pause button).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

constexpr float kMargenPausa = 20.f;  // of the pause button from the bar's right end

TEST(BarraJuego, LaPuntuacionEnMedioDeSuHueco) {
    int sinReloj = 0, sinPausa = 0;
    for (const std::string& escena : EscenasDelJuego()) {
        test::Harness h;
        ASSERT_TRUE(h.load(escena)) << escena;
        engine::Node* barra = h.node("barraJuego");
        engine::Node* puntos = h.node("puntuacionText");
        engine::Node* reloj = h.node("tiempoText");
        if (!barra || !puntos || !reloj) continue;  // not a game
        const float desvio = Caja(*puntos).center().x - Caja(*barra).center().x;
        if (reloj->activeSelf()) {
            const engine::Rect b = Caja(*barra);
            engine::Node* pausa = h.node("botonPausa");
            const bool conPausa = pausa && pausa->activeSelf();
            sinPausa += conPausa ? 0 : 1;
            const float derecha = conPausa ? Caja(*pausa).x : b.x + b.w - kMargenPausa;
            const float izquierda = Caja(*reloj).x + Caja(*reloj).w;
            EXPECT_NEAR(Caja(*puntos).center().x, (izquierda + derecha) * 0.5f, 1.f) << escena;
        } else {
            ++sinReloj;
            EXPECT_NEAR(desvio, 0.f, 1.f) << escena;
        }
    }
    EXPECT_GT(sinReloj, 0);
    EXPECT_GT(sinPausa, 0);
}

}  // namespace
}  // namespace quivela::prueba
