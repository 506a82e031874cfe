// A controller of its own on the shared core, as an evaluation game has: no panels, no pause,
// fixed points, its own end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/AudioSource.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// The smallest controller that can run a whole play: Start counts down, Empezar begins the play,
// and AcabarJuego stores the score.
class JuegoSinPaneles : public NucleoJuego {
public:
    JuegoSinPaneles() : NucleoJuego({.nombre = "JuegoSinPaneles", .reloj = 10.f}) {
        // The countdown is given its follow-up by name, so Empezar has to be registered under the
        // same string that Start passes.
        method("Empezar", [this] { Empezar(); });
    }
    void Start() override { EmpezarCuentaAtras("Empezar"); }
    void Empezar() {
        countDownInicial->setActive(false);
        puntosGanadosPorAcierto = 100;
        EmpezarPartida();
    }
    void AcabarJuego() override {
        // MarcarAcabado returns false once the play has ended, so a second call neither counts
        // another end nor stores the score again.
        if (!MarcarAcabado()) return;
        ++finales;
        app().store().setInt("JuegoInicial_9", puntuacionInt);
    }
    int finales = 0;
};

constexpr char kEscena[] = R"({"controller": "JuegoSinPaneles", "nodes": [
  {"name": "panelJuego", "stretch": true, "children": [
    {"name": "puntuacionText", "text": {"text": "0"}, "animator": {}},
    {"name": "tiempoText", "text": {"text": ""}}]},
  {"name": "countDownInicial", "active": false, "children": [
    {"name": "textoCuentaAtras", "text": {"text": ""}, "animator": {}}]}]})";

class NucleoJuegoTest : public testing::Test {
protected:
    // The harness is built from assets_, and members are initialised in declaration order, so
    // assets_ must stay declared before h. The controller is registered here because the scene
    // refers to it by name when it loads.
    NucleoJuegoTest()
        : assets_(std::map<std::string, std::string>{{"JuegoSinPaneles", kEscena}}),
          h(OpcionesCon(assets_)) {
        h.app().registry().add<JuegoSinPaneles>("JuegoSinPaneles");
    }
    JuegoSinPaneles& J() { return *Controlador<JuegoSinPaneles>(h); }

    AssetsDePrueba assets_;
    Harness h;
};

TEST_F(NucleoJuegoTest, SinPanelesCuentaJuegaYAcabaASuManera) {
    EXPECT_EQ(engine::checkScene(h.app(), "JuegoSinPaneles"), std::vector<std::string>{});
    ASSERT_TRUE(h.load("JuegoSinPaneles"));
    EXPECT_TRUE(h.active("countDownInicial"));
    EXPECT_EQ(h.text("textoCuentaAtras"), "3");
    EXPECT_EQ(J().Estado(), EstadoJuego::NoEmpezado);
    h.advance(3.5f);
    EXPECT_FALSE(h.active("countDownInicial"));
    EXPECT_TRUE(J().jugando);
    J().SumarPuntosAcierto();
    EXPECT_EQ(J().puntuacionInt, 100);
    EXPECT_EQ(h.triggers("puntuacionText"), std::vector<std::string>{"SubirPuntuacion"});
    J().RestarPuntosFallo();  // the miss scheme at level 0 of mode 0
    // Ten more seconds cover the full 10-second clock, whatever part of it the first advance used.
    h.advance(10.f);
    EXPECT_TRUE(J().acabado);
    EXPECT_FALSE(J().jugando);
    EXPECT_EQ(J().finales, 1);
    // The default of -1 tells a score that was never stored from a stored 0.
    EXPECT_EQ(h.store().getInt("JuegoInicial_9", -1), J().puntuacionInt);
    J().Invoke("AcabarJuego", 0.1f);  // by name, and only once
    h.advance(0.5f);
    EXPECT_EQ(J().finales, 1);
    // The stored value was fixed at the end, so comparing it with the live score shows whether
    // this late hit changed anything.
    J().SumarPuntosAcierto();  // after the end nothing changes the score
    EXPECT_EQ(h.store().getInt("JuegoInicial_9", -1), J().puntuacionInt);
}

}  // namespace
}  // namespace quivela::test
