/*
 * Plays the Encuentrame game through the test harness: the store picks mode and level, the scene
 * loads, cards are tapped by hit testing, and time moves only when a test advances it. A hit or a
 * miss takes effect partly at once and partly after a delay, so most tests tap, check, advance
 * past the delay and check again. Checks compare two views that must agree: the controller's lists
 * of picture ids and the card nodes on screen. Starting play again loads the scene anew, so each
 * loop takes a fresh controller reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Scripts/Juegos/Encuentrame.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

class EncuentrameJuego : public ::testing::Test {
protected:
    EncuentrameJuego() : h(OpcionesCon(assets_)) {}

    // Loads the game in a mode and level and starts play.
    Encuentrame& Empezar(int modo, int nivel) {
        // Mode and level are stored before the scene loads, and the level key depends on the mode:
        // mode 1 uses NivelJuegoRelaxEncuentrame, any other NivelJuegoDesafioEncuentrame.
        h.store().setInt("Dificultad", modo);
        h.store().setInt(
            std::string("NivelJuego") + (modo == 1 ? "Relax" : "Desafio") + "Encuentrame", nivel);
        h.store().setInt("EncuentrameRecordRelax", 1);
        EXPECT_TRUE(h.load("Encuentrame"));
        EmpezarJuego(h);
        auto* e = Controlador<Encuentrame>(h);
        EXPECT_TRUE(e && e->jugando);
        return *e;
    }
    // A card's own Image is its background; the picture is the Image on its child 0, so the two
    // can differ in colour and sprite.
    static engine::Image& Objeto(engine::Node& carta) {
        return *carta.child(0)->get<engine::Image>();
    }
    std::vector<engine::Node*> Cartas(Encuentrame& e) {
        std::vector<engine::Node*> cartas;
        // Cards marked for destruction can still sit in the container after a refill, so they are
        // left out. Child order is kept, which lets a test match card i with entry i of the id
        // list.
        for (const auto& c : e.cartas.contenedorObjetosJuego->children())
            if (!c->destroyPending()) cartas.push_back(c.get());
        return cartas;
    }
    // A finger on the card's centre, through hit testing.
    bool Tocar(engine::Node& carta) { return TocarCentro(h, carta); }

    // Declared before the harness because the harness is built from this folder's path, and
    // destroyed after it for the same reason.
    AssetsDePrueba assets_;
    Harness h;
};

TEST_F(EncuentrameJuego, RepartoDeNCartasDistintas) {
    auto& e = Empezar(2, 9);  // 34 cards, rotated
    ASSERT_EQ(e.cartas.numeroObjetosPanel, 34);
    ASSERT_EQ(e.cartas.listaObjetosElegidos.size(), 34u);
    // A set drops duplicates, so a size of 34 proves that the 34 ids differ.
    const std::set<int> tablero(e.cartas.listaObjetosElegidos.begin(),
                                e.cartas.listaObjetosElegidos.end());
    EXPECT_EQ(tablero.size(), 34u);
    // Dealt pictures leave the pool: 196 - 34 = 162 remain, none of them on the board.
    EXPECT_EQ(e.cartas.copiaListaObjetosTotalesInt.size(), 196u - 34u);
    for (int id : e.cartas.copiaListaObjetosTotalesInt) EXPECT_FALSE(tablero.count(id));
    const auto cartas = Cartas(e);
    ASSERT_EQ(cartas.size(), 34u);
    for (std::size_t i = 0; i < cartas.size(); ++i) {
        EXPECT_EQ(cartas[i]->get<engine::Image>()->sprite, "Imagenes/ccartavacia");
        EXPECT_EQ(Objeto(*cartas[i]).sprite,
                  "Imagenes/Juegos/COMUN/" + std::to_string(e.cartas.listaObjetosElegidos[i]));
        // The picture must not take the touch, or hit testing would return it instead of the card
        // under it.
        EXPECT_FALSE(Objeto(*cartas[i]).raycastTarget);
        const float giro = cartas[i]->child(0)->rect().rotation;
        EXPECT_GE(giro, 0.f);
        EXPECT_LE(giro, 360.f);
    }
    EXPECT_TRUE(tablero.count(e.cartas.objetoElegido));
    EXPECT_EQ(e.cartas.contenedorObjetoCentral->sprite,
              "Imagenes/Juegos/COMUN/" + std::to_string(e.cartas.objetoElegido));
    EXPECT_EQ(e.puntosGanadosPorAcierto, 274);
}

TEST_F(EncuentrameJuego, ElSorteoCentralNoRepite) {
    auto& e = Empezar(1, 1);
    int anterior = e.cartas.objetoElegido;
    for (int i = 0; i < 300; ++i) {
        const int c = e.SorteoObjetoCentral();
        EXPECT_NE(c, anterior);
        EXPECT_NE(std::find(e.cartas.listaObjetosElegidos.begin(),
                            e.cartas.listaObjetosElegidos.end(), c),
                  e.cartas.listaObjetosElegidos.end());
        anterior = c;
    }
    // With one picture left the draw can only repeat it.
    e.cartas.listaObjetosElegidos = {anterior};
    EXPECT_EQ(e.SorteoObjetoCentral(), anterior);
}

TEST_F(EncuentrameJuego, CartasTrasVaciar) {
    // Pairs of cards before and after. 24, 31, 38 and 41 grow by 7, 42 to 44 grow by 4 (42 gives
    // 46), while 45 and 48 stay as they are.
    const std::pair<int, int> casos[] = {{24, 31}, {31, 38}, {38, 45}, {45, 45}, {41, 48},
                                         {42, 46}, {43, 47}, {44, 48}, {48, 48}};
    for (auto [n, esperado] : casos)
        EXPECT_EQ(CartasEncuentrame::CartasTrasVaciar(n), esperado) << n;
}

// Relax level 1: every hit empties its card; an empty board comes back larger.
TEST_F(EncuentrameJuego, TableroVaciadoSeRellena24a31a38a45a45) {
    auto& e = Empezar(1, 1);
    std::vector<int> tamanos{e.cartas.numeroObjetosPanel};
    int aciertos = 0;
    while (tamanos.size() < 5 && e.jugando) {
        engine::Node* carta = CartaCentral(e);
        ASSERT_NE(carta, nullptr);
        ASSERT_TRUE(Tocar(*carta));
        ++aciertos;
        const int antes = e.cartas.numeroObjetosPanel;
        h.advance(0.27f);
        // A refill shows either as a new board size or, when 45 is followed by 45, as an id list
        // that is full again. An ordinary hit matches neither: the first one on 24 cards leaves 23
        // ids.
        if (e.cartas.numeroObjetosPanel != antes ||
            e.cartas.listaObjetosElegidos.size() == std::size_t(antes)) {
            tamanos.push_back(e.cartas.numeroObjetosPanel);
            EXPECT_EQ(Cartas(e).size(), std::size_t(e.cartas.numeroObjetosPanel));
        } else {
            EXPECT_TRUE(Objeto(*carta).sprite.empty());
            EXPECT_EQ(carta->get<engine::Image>()->color.a, 0.f);
        }
    }
    EXPECT_EQ(tamanos, (std::vector<int>{24, 31, 38, 45, 45}));
    // Four boards are cleared: 24 + 31 + 38 + 45 = 138 hits, 4554 points at 33 each.
    EXPECT_EQ(e.puntuacionInt, aciertos * 33);
}

TEST_F(EncuentrameJuego, DobleToqueEn025sCuentaUnaVez) {
    for (int nivel : {1, 16, 21}) {  // emptying, card change, change of all
        SCOPED_TRACE(nivel);
        auto& e = Empezar(1, nivel);
        engine::Node* carta = CartaCentral(e);
        ASSERT_TRUE(Tocar(*carta));
        h.advance(0.1f);
        Tocar(*carta);
        // Calls the handler directly as well, so the second touch has to be refused by the
        // controller itself and not just by hit testing.
        e.ObjetoClicado(*carta);
        EXPECT_EQ(e.puntuacionInt, e.puntosGanadosPorAcierto);
        h.advance(0.3f);
        EXPECT_EQ(e.puntuacionInt, e.puntosGanadosPorAcierto);
        // An emptied card turns transparent, while a card that changes its picture stays visible.
        EXPECT_EQ(carta->get<engine::Image>()->color.a, nivel == 1 ? 0.f : 1.f);
        if (nivel != 1) {
            const std::set<int> tablero(e.cartas.listaObjetosElegidos.begin(),
                                        e.cartas.listaObjetosElegidos.end());
            EXPECT_EQ(tablero.size(), std::size_t(e.cartas.numeroObjetosPanel));
        }
    }
}

TEST_F(EncuentrameJuego, FalloTineDeRojoYCentralNuevoSegunNivel) {
    for (int nivel : {1, 21}) {
        SCOPED_TRACE(nivel);
        auto& e = Empezar(1, nivel);
        const int central = e.cartas.objetoElegido;
        engine::Node* otra = nullptr;
        for (engine::Node* c : Cartas(e))
            if (c != CartaCentral(e)) otra = c;
        // Starts from a high score so that the whole deduction shows: 1000 - 11 = 989 at level 1,
        // and 1000 - 609 = 391 at level 21.
        e.puntuacionInt = 1000;
        ASSERT_TRUE(Tocar(*otra));
        EXPECT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
        const int d = nivel == 1 ? 33 / 3 : 1218 / 2;
        EXPECT_EQ(e.puntuacionInt, 1000 - d);
        // The two advances stop at 0.45 s and 0.55 s, on either side of the moment when the red
        // fades and, at level 21, the central picture changes.
        h.advance(0.45f);
        EXPECT_EQ(e.cartas.objetoElegido, central);
        h.advance(0.1f);
        EXPECT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
        if (nivel == 21)
            EXPECT_NE(e.cartas.objetoElegido, central);
        else
            EXPECT_EQ(e.cartas.objetoElegido, central);
    }
}

TEST_F(EncuentrameJuego, CambioDeCartaTomaDelFondoYLoRellenaSiSeVacia) {
    auto& e = Empezar(2, 12);  // change card, 34 cards
    ASSERT_TRUE(e.cambiarObjetoTrasClic);
    EXPECT_EQ(e.cartas.copiaListaObjetosTotalesInt.size(), 162u);
    engine::Node* carta = CartaCentral(e);
    const float giro = carta->child(0)->rect().rotation;
    ASSERT_TRUE(Tocar(*carta));
    h.advance(0.3f);
    // One picture was drawn and the replaced one did not go back: 162 - 1 = 161.
    EXPECT_EQ(e.cartas.copiaListaObjetosTotalesInt.size(), 161u);
    EXPECT_EQ(carta->child(0)->rect().rotation, giro);
    std::set<int> tablero(e.cartas.listaObjetosElegidos.begin(),
                          e.cartas.listaObjetosElegidos.end());
    EXPECT_EQ(tablero.size(), 34u);
    // An empty pool: the next change takes a picture that no card shows.
    e.cartas.copiaListaObjetosTotalesInt.clear();
    // Taken before the tap, so it includes the picture about to be replaced; the new one must
    // differ from that too.
    const std::set<int> antes(e.cartas.listaObjetosElegidos.begin(),
                              e.cartas.listaObjetosElegidos.end());
    carta = CartaCentral(e);
    ASSERT_TRUE(Tocar(*carta));
    h.advance(0.3f);
    const int nuevo = std::stoi(Objeto(*carta).spriteName());
    EXPECT_FALSE(antes.count(nuevo));
    tablero =
        std::set<int>(e.cartas.listaObjetosElegidos.begin(), e.cartas.listaObjetosElegidos.end());
    EXPECT_EQ(tablero.size(), 34u);
    EXPECT_TRUE(tablero.count(nuevo));
    // The empty pool was refilled with the 162 pictures not on the board, then gave one to the
    // card, leaving 161.
    EXPECT_EQ(e.cartas.copiaListaObjetosTotalesInt.size(), 196u - 34u - 1u);
}

TEST_F(EncuentrameJuego, ToquesIgnoradosAntesDeJugarEnPausaYEnCartaVacia) {
    auto& e = Empezar(1, 1);
    e.BotonPause();
    e.ObjetoClicado(*CartaCentral(e));
    EXPECT_EQ(e.puntuacionInt, 0);
    e.ContinuarDesdePause();
    engine::Node* carta = CartaCentral(e);
    ASSERT_TRUE(Tocar(*carta));
    h.advance(0.3f);
    const int puntos = e.puntuacionInt;
    e.ObjetoClicado(*carta);  // now empty
    EXPECT_EQ(e.puntuacionInt, puntos);
    EXPECT_EQ(carta->get<engine::Image>()->color.a, 0.f);
}

// A card still red from a miss that is then hit and emptied stays invisible when its red
// fades.
TEST_F(EncuentrameJuego, CartaVaciadaDuranteSuRojoSigueInvisible) {
    auto& e = Empezar(1, 1);
    engine::Node* otra = nullptr;
    for (engine::Node* c : Cartas(e))
        if (c != CartaCentral(e)) otra = c;
    ASSERT_TRUE(Tocar(*otra));
    ASSERT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
    // Makes the red card the right answer with no time passing, so the hit lands while the miss is
    // still fading.
    e.cartas.objetoElegido =
        std::stoi(Objeto(*otra).spriteName());  // its picture became the central
    ASSERT_TRUE(Tocar(*otra));
    h.advance(0.3f);
    ASSERT_TRUE(Objeto(*otra).sprite.empty());
    h.advance(0.3f);  // the red fade of the miss
    // The end of the fade brings back white but must keep alpha at 0, or the emptied card would
    // reappear.
    EXPECT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(Objeto(*otra).color, (engine::Color{1, 1, 1, 0}));
}

// Each picture is turned by a whole number of degrees from 0 to 360, both included.
TEST_F(EncuentrameJuego, GiroEnteroDe0a360Incluidos) {
    auto& e = Empezar(1, 8);
    std::set<float> giros;
    for (int tablero = 0; tablero < 60; ++tablero) {
        // 60 boards of 48 cards give 2880 turns, enough under the harness's fixed seed for all 361
        // values to appear.
        e.RellenarPanelGrandeDeNuevo(48);
        h.frames(1);
        for (engine::Node* carta : Cartas(e)) giros.insert(carta->child(0)->rect().rotation);
    }
    for (float giro : giros) EXPECT_EQ(giro, std::floor(giro));
    // The set is sorted, so its first and last entries are the smallest and largest turn.
    EXPECT_EQ(*giros.begin(), 0.f);
    EXPECT_EQ(*giros.rbegin(), 360.f);
    EXPECT_EQ(giros.size(), 361u);
}

// A player who reads the central picture and taps its card, for whole plays.
TEST_F(EncuentrameJuego, UnBotJuegaPartidasEnterasYSubeDeNivel) {
    // Only the mode is stored here. The level is left alone, so each play starts at the one the
    // previous play reached.
    h.store().setInt("Dificultad", 1);
    for (int partida = 0; partida < 3; ++partida) {
        SCOPED_TRACE(partida);
        ASSERT_TRUE(h.load("Encuentrame"));
        EmpezarJuego(h);
        auto& e = *Controlador<Encuentrame>(h);
        const int nivel = e.nivelJuego;
        while (!e.acabado) {
            // No card may show the central picture at a given moment, so a null result just lets
            // time pass until the next try.
            if (engine::Node* carta = CartaCentral(e); carta && e.jugando) Tocar(*carta);
            h.advance(0.3f);
        }
        EXPECT_GE(e.puntuacionInt, 1000);
        EXPECT_EQ(h.store().getInt("NivelJuegoRelaxEncuentrame", 0), nivel + 1);
        // At least, not equal: the record may come from an earlier play with a higher score.
        EXPECT_GE(h.store().getInt("EncuentrameRecordRelax", 0), e.puntuacionInt);
        h.advance(5.f);
        EXPECT_TRUE(h.active("subidaNivelConseguidaPanelFinal"));
        ASSERT_TRUE(h.press("botonContinuarFinal"));
        h.frames(1);
        EXPECT_EQ(h.sceneName(), "TodosLosJuegos");
    }
}

}  // namespace
}  // namespace quivela::test
