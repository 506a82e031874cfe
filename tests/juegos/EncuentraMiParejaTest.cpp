#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Scripts/Juegos/EncuentraMiPareja.hpp"
#include "Scripts/Juegos/EncuentraMiPareja/NivelesEncuentraMiPareja.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

constexpr float kUnFrame = 1.f / 60.f + 1e-4f;

TEST(NivelesEncuentraMiPareja, FilasYReglaDeFila) {
    struct Caso {
        int modo, nivel, cartas;
        float observacion;
        int divisor;
        bool vaciar;
    };
    const Caso casos[] = {
        {1, 1, 5, 8, 10, true},    {1, 6, 6, 7.5f, 14, true},  {1, 26, 9, 10, 20, true},
        {1, 27, 9, 10, 20, false}, {1, 30, 10, 11, 23, false}, {2, 1, 4, 8, 12, true},
        {2, 2, 4, 7, 12, true},    {2, 15, 9, 7, 18, true},    {2, 16, 10, 8, 19, false},
        {2, 23, 12, 9, 20, false}, {2, 29, 15, 11, 24, false}, {2, 30, 15, 10, 25, false},
        {1, 0, 5, 8, 10, true},    {0, 99, 15, 10, 25, false},
    };
    for (const auto& c : casos) {
        const auto f = NivelDeEncuentraMiPareja(c.modo, c.nivel);
        EXPECT_EQ(f.cartas, c.cartas) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.observacion, c.observacion) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.divisor, c.divisor) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.vaciarTrasAcierto, c.vaciar) << c.modo << " " << c.nivel;
    }
}

class EncuentraMiParejaTest : public PruebaDeJuego<EncuentraMiPareja> {
protected:
    EncuentraMiParejaTest() : PruebaDeJuego("EncuentraMiPareja") {}

    std::vector<engine::Node*> Cartas() {
        std::vector<engine::Node*> cartas;
        for (const auto& c : juego->contenedorObjetosJuego->children())
            if (!c->destroyPending()) cartas.push_back(c.get());
        return cartas;
    }
    int IdDe(engine::Node* carta) { return IdDeImagen(*ImagenHija(*carta)); }
    engine::Node* CartaDe(int id) {
        for (engine::Node* c : Cartas())
            if (IdDe(c) == id) return c;
        return nullptr;
    }
    engine::Node* Central() { return CartaDe(juego->objetoElegido); }
    engine::Node* OtraCarta() {
        for (engine::Node* c : Cartas())
            if (c != Central() && c->get<engine::Button>()->interactable) return c;
        return nullptr;
    }
    static float Cubierta(engine::Node* carta) {
        return EncuentraMiPareja::Tapa(*carta)->fillAmount();
    }
    void Tocar(engine::Node* carta) {
        ASSERT_NE(carta, nullptr);
        ASSERT_TRUE(TocarCentro(h, *carta));
    }
    // Observation and the covering of every card.
    void HastaJugar() {
        for (int i = 0; i < 2000 && !juego->jugando; ++i) h.frames(1);
        ASSERT_TRUE(juego->jugando);
    }
    bool Visible(const char* nombre) { return h.active(nombre); }
};

TEST_F(EncuentraMiParejaTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// The first board: cards face up, clock and taps held until the last cover is down.
TEST_F(EncuentraMiParejaTest, ObservacionYCubiertaAntesDeJugar) {
    for (auto [modo, cartas, puntos] : {std::tuple{1, 5, 100}, {2, 4, 83}}) {
        SCOPED_TRACE(modo);
        Empezar(modo);
        EXPECT_EQ(juego->puntosGanadosPorAcierto, puntos);
        ASSERT_EQ(Cartas().size(), std::size_t(cartas));
        std::set<int> ids;
        for (engine::Node* c : Cartas()) {
            ids.insert(IdDe(c));
            EXPECT_EQ(c->get<engine::Image>()->sprite, "Imagenes/EmptyCard");
            auto* tapa = EncuentraMiPareja::Tapa(*c);
            EXPECT_EQ(tapa->sprite, "Imagenes/ccarta");
            EXPECT_EQ(tapa->fillMethod, engine::FillMethod::Vertical);
            EXPECT_FALSE(tapa->raycastTarget);
            EXPECT_EQ(tapa->fillAmount(), 0.f);
        }
        EXPECT_EQ(ids.size(), std::size_t(cartas));
        EXPECT_TRUE(ids.count(juego->objetoElegido));
        EXPECT_FALSE(juego->jugando);
        EXPECT_TRUE(Visible("memorizaText"));
        EXPECT_FALSE(Visible("marcoObjetoCentral"));
        // A tap while the cards are face up does nothing, not even open a cover.
        h.advance(7.f);
        Tocar(Central());
        EXPECT_EQ(juego->puntuacionInt, 0);
        EXPECT_FALSE(juego->PersianaEnCurso(*Central()));
        EXPECT_EQ(juego->time, 40.f);
        HastaJugar();
        for (engine::Node* c : Cartas()) EXPECT_EQ(Cubierta(c), 1.f);
        EXPECT_FALSE(Visible("memorizaText"));
        EXPECT_TRUE(Visible("marcoObjetoCentral"));
        EXPECT_NEAR(juego->time, 40.f, kUnFrame);  // the clock runs from the last cover's frame
    }
}

// A pause during observation or covering holds them, and a resume there does not let the
// player tap the cards.
TEST_F(EncuentraMiParejaTest, PausaDuranteObservacionYCubierta) {
    for (float pausaEn : {2.f, 8.1f}) {  // observation, covering (Relax 1: 8 s, then 1 s)
        SCOPED_TRACE(pausaEn);
        Empezar(1);
        h.advance(pausaEn);
        std::vector<float> antes;
        for (engine::Node* c : Cartas()) antes.push_back(Cubierta(c));
        juego->BotonPause();
        h.advance(20.f);
        std::vector<float> despues;
        for (engine::Node* c : Cartas()) despues.push_back(Cubierta(c));
        EXPECT_EQ(despues, antes);
        EXPECT_FALSE(juego->jugando);
        juego->ContinuarDesdePause();
        EXPECT_FALSE(juego->jugando);
        juego->ObjetoClicado(*Central());
        EXPECT_EQ(juego->puntuacionInt, 0);
        EXPECT_TRUE(Visible("memorizaText"));
        HastaJugar();
        EXPECT_NEAR(juego->time, 40.f, kUnFrame);
    }
}

// Emptied levels: the found card opens, shows a blank face 0.5 s later and takes no more taps;
// the central picture is the found one until then. A second tap scores nothing.
TEST_F(EncuentraMiParejaTest, AciertoVaciaLaCartaYCuentaUnaVez) {
    Empezar(1);
    HastaJugar();
    const int central = juego->objetoElegido;
    engine::Node* carta = Central();
    Tocar(carta);
    EXPECT_EQ(juego->puntuacionInt, 100);
    EXPECT_EQ(juego->listaObjetosElegidos.size(), 4u);
    h.advance(0.1f);
    juego->ObjetoClicado(*carta);
    Tocar(carta);
    EXPECT_EQ(juego->puntuacionInt, 100);
    h.advance(0.3f);
    EXPECT_EQ(juego->objetoElegido, central);
    EXPECT_EQ(Cubierta(carta), 0.f);
    h.advance(0.15f);
    EXPECT_EQ(ImagenHija(*carta)->sprite, "Imagenes/EmptyCard");
    EXPECT_NE(juego->objetoElegido, central);
    EXPECT_FALSE(carta->get<engine::Button>()->interactable);
    juego->ObjetoClicado(*carta);
    EXPECT_EQ(juego->puntuacionInt, 100);
}

// Covered levels: the found card opens whole, closes, and only then is it switched off and a
// new picture drawn; the play goes on.
TEST_F(EncuentraMiParejaTest, AciertoCubiertoCierraYSigue) {
    Empezar(1, 27);
    HastaJugar();
    for (int acierto = 1; acierto <= 3; ++acierto) {
        SCOPED_TRACE(acierto);
        const int central = juego->objetoElegido;
        engine::Node* carta = Central();
        Tocar(carta);
        Tocar(carta);  // a second tap on a found card
        EXPECT_EQ(juego->puntuacionInt, acierto * juego->puntosGanadosPorAcierto);
        float minima = 1.f;
        for (int f = 0; f < 27; ++f) {  // 0.45 s
            h.frames(1);
            minima = std::min(minima, Cubierta(carta));
        }
        EXPECT_EQ(minima, 0.f);  // fully open before it closes
        EXPECT_EQ(juego->objetoElegido, central);
        h.advance(0.2f);
        EXPECT_EQ(Cubierta(carta), 1.f);
        EXPECT_FALSE(juego->PersianaEnCurso(*carta));
        EXPECT_NE(juego->objetoElegido, central);
        EXPECT_TRUE(juego->jugando);
    }
    EXPECT_EQ(juego->puntuacionInt, 3 * juego->puntosGanadosPorAcierto);
}

// A miss opens the card and closes it 0.5 s later; a tap while it closes is one more miss and
// opens it again; the card always ends covered and tappable.
TEST_F(EncuentraMiParejaTest, FalloRetocadoMientrasCierra) {
    Empezar(2, 20);  // penalty R(p x 2.2)
    HastaJugar();
    juego->puntuacionInt = 10000;
    const int central = juego->objetoElegido;
    engine::Node* carta = OtraCarta();
    const int penalizacion = static_cast<int>(std::lrint(juego->puntosGanadosPorAcierto * 2.2f));
    Tocar(carta);
    EXPECT_EQ(juego->puntuacionInt, 10000 - penalizacion);
    h.advance(0.55f);
    const float cerrando = Cubierta(carta);
    EXPECT_GT(cerrando, 0.f);
    EXPECT_LT(cerrando, 1.f);
    Tocar(carta);
    EXPECT_EQ(juego->puntuacionInt, 10000 - 2 * penalizacion);
    h.advance(0.1f);
    EXPECT_LT(Cubierta(carta), cerrando);
    h.advance(1.f);
    EXPECT_EQ(Cubierta(carta), 1.f);
    EXPECT_FALSE(juego->PersianaEnCurso(*carta));
    EXPECT_TRUE(carta->get<engine::Button>()->interactable);
    EXPECT_EQ(juego->objetoElegido, central);
    // A hit on that level still closes and goes on.
    engine::Node* buena = Central();
    Tocar(buena);
    h.advance(1.f);
    EXPECT_EQ(Cubierta(buena), 1.f);
    EXPECT_NE(juego->objetoElegido, central);
}

// The last picture found deals a new board, observed and covered with the clock held; the old
// cards are gone, and the new ones start open and tappable.
TEST_F(EncuentraMiParejaTest, UltimaImagenRellenaElTablero) {
    for (auto [modo, nivel] : {std::pair{2, 1}, {2, 16}}) {  // emptied, covered
        SCOPED_TRACE(nivel);
        Empezar(modo, nivel);
        HastaJugar();
        const std::size_t k = Cartas().size();
        std::vector<engine::Handle<engine::Node>> viejas;
        for (engine::Node* c : Cartas()) viejas.push_back(c->handle());
        for (std::size_t i = 0; i < k; ++i) {
            if (i + 2 == k) Tocar(OtraCarta());  // a miss on the other card left
            Tocar(Central());
            h.advance(0.7f);
        }
        EXPECT_FALSE(juego->jugando);
        const float reloj = juego->time;
        EXPECT_TRUE(Visible("memorizaText"));
        EXPECT_FALSE(Visible("marcoObjetoCentral"));
        for (const auto& v : viejas) EXPECT_FALSE(v && !v->destroyPending());
        ASSERT_EQ(Cartas().size(), k);
        EXPECT_EQ(juego->listaObjetosElegidos.size(), k);
        EXPECT_EQ(juego->listaCartasObjCentrales.size(), k);
        for (engine::Node* c : Cartas()) {
            EXPECT_EQ(Cubierta(c), 0.f);
            EXPECT_TRUE(c->get<engine::Button>()->interactable);
        }
        EXPECT_NE(CartaDe(juego->objetoElegido), nullptr);
        HastaJugar();
        EXPECT_NEAR(juego->time, reloj, kUnFrame);
    }
}

// The how-to-play demonstration covers the tutorial cards, shows the central picture and opens
// the third card; it leaves the play panel's label alone. The play button is there throughout.
TEST_F(EncuentraMiParejaTest, DemostracionDelComoJugar) {
    ASSERT_TRUE(h.load("EncuentraMiPareja"));
    juego = Controlador<EncuentraMiPareja>(h);
    ASSERT_GE(juego->listaCartasObjCentralesTutorial.size(), 3u);
    ASSERT_TRUE(h.press("botonJugar"));  // no record yet: the how-to-play panel
    ASSERT_TRUE(Visible("panelComoJugar"));
    EXPECT_TRUE(Visible("botonJugarComoJugar"));
    EXPECT_FALSE(Visible("ObjetoCentralTutorial"));
    h.advance(7.f);
    for (const auto& c : juego->listaCartasObjCentralesTutorial) EXPECT_EQ(Cubierta(c.get()), 1.f);
    EXPECT_TRUE(Visible("ObjetoCentralTutorial"));
    h.advance(2.5f);
    EXPECT_EQ(Cubierta(juego->listaCartasObjCentralesTutorial[2].get()), 0.f);
    EXPECT_EQ(Cubierta(juego->listaCartasObjCentralesTutorial[1].get()), 1.f);
    EXPECT_TRUE(juego->memorizaText->activeSelf());
    ASSERT_TRUE(h.tap("botonJugarComoJugar"));
    h.advance(3.5f);
    EXPECT_TRUE(Visible("memorizaText"));
    EXPECT_FALSE(juego->jugando);
}

// A player who has read the panel starts at once, in the middle of the demonstration: the
// first observation shows the whole play's time on the clock.
TEST_F(EncuentraMiParejaTest, JugarSinEsperarLaDemostracion) {
    ASSERT_TRUE(h.load("EncuentraMiPareja"));
    juego = Controlador<EncuentraMiPareja>(h);
    ASSERT_TRUE(h.press("botonJugar"));
    h.advance(1.f);
    ASSERT_TRUE(h.tap("botonJugarComoJugar"));
    h.advance(4.f);
    EXPECT_FALSE(Visible("panelComoJugar"));
    EXPECT_TRUE(Visible("memorizaText"));
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(h.get<engine::Text>("tiempoText")->text(), "00:40");
    HastaJugar();
    EXPECT_TRUE(juego->jugando);
}

// A player who remembers the board: taps the card of the central picture whenever play runs,
// for a whole play in each mode from level 1.
TEST_F(EncuentraMiParejaTest, UnBotJuegaPartidasEnterasEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        const int jugadas = JugarHastaElFinal(
            [&] {
                engine::Node* carta = Central();
                if (carta && carta->get<engine::Button>()->interactable)
                    return TocarCentro(h, *carta);
                return true;
            },
            36);
        EXPECT_GT(jugadas, 10);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
