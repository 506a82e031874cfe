// The first-run evaluation: its games, its chain of scenes and its results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Inicial/AComerInicial.hpp"
#include "Scripts/Juegos/Inicial/CadenaEvaluacion.hpp"
#include "Scripts/Juegos/Inicial/EncuentrameInicial.hpp"
#include "Scripts/Juegos/Inicial/LlevameACasaInicial.hpp"
#include "Scripts/Juegos/Inicial/ResultadosEvaluacion.hpp"
#include "Scripts/Juegos/Inicial/TodoEnOrdenInicial.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// A harness on the game's assets (with any stub scenes a test adds).
class Evaluacion : public testing::Test {
protected:
    explicit Evaluacion(const std::map<std::string, std::string>& extra = {})
        : assets_(extra), h(OpcionesCon(assets_)) {}

    // The scene opened, its how-to-play played and the countdown run: play is on.
    template <class T>
    T& Empezar(const std::string& escena) {
        EXPECT_TRUE(h.load(escena));
        EXPECT_TRUE(h.active("panelComoJugar"));
        EXPECT_TRUE(h.press("botonJugarComoJugar"));
        h.advance(3.5f);
        T* juego = Controlador<T>(h);
        EXPECT_TRUE(juego && juego->Estado() != EstadoJuego::NoEmpezado);
        return *juego;
    }

    AssetsDePrueba assets_;
    Harness h;
};

// ---- LlevameACasaInicial ----

class LlevameACasaInicialTest : public Evaluacion {
protected:
    std::string Boton(const LlevameACasaInicial& j, bool bien) {
        return BotonDeGranja(j.granjas, bien);
    }
    bool BotonesVisibles() {
        return h.active("botonIzq") && h.active("botonDch") && h.active("botonAbajo");
    }
};

TEST_F(LlevameACasaInicialTest, EscenaYPrimerasGranjas) {
    ASSERT_TRUE(h.load("LlevameACasaInicial"));
    EXPECT_EQ(engine::checkScene(h.app(), "LlevameACasaInicial"), std::vector<std::string>{});
    EXPECT_FALSE(h.active("panelJuego"));
    EXPECT_FALSE(h.active("botonPausa"));  // no pause in the evaluation
    auto* j = Controlador<LlevameACasaInicial>(h);
    j->PulsaBotonIzquierdo();  // before play: nothing
    EXPECT_EQ(j->turnosJugados, 0);

    auto& juego = Empezar<LlevameACasaInicial>("LlevameACasaInicial");
    const GranjasLlevameACasa& g = juego.granjas;
    EXPECT_EQ(juego.puntosGanadosPorAcierto, 125);
    EXPECT_EQ(g.listaAnimalesTotalesInt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(g.listaAnimalesEnGranjaIzq.size(), 3u);
    EXPECT_EQ(g.listaAnimalesEnGranjaDch.size(), 3u);
    EXPECT_EQ(std::set<int>(g.listaAnimalesAmbasGranjas.begin(), g.listaAnimalesAmbasGranjas.end())
                  .size(),
              6u);
    for (int i = 0; i < GranjasLlevameACasa::kHuecos; ++i) {
        EXPECT_EQ(h.active(GranjasLlevameACasa::kNombresIzq[i]), i < 3);
        EXPECT_EQ(h.active(GranjasLlevameACasa::kNombresDch[i]), i < 3);
    }
    EXPECT_TRUE(BotonesVisibles());
}

// The 4th and 8th answers refill the farms, hit or miss; a miss's refill comes 0.4 s later,
// with the next animal. The central animal never repeats at once, also across a refill.
TEST_F(LlevameACasaInicialTest, RecargaCadaCuartaRespuesta) {
    auto& juego = Empezar<LlevameACasaInicial>("LlevameACasaInicial");
    const GranjasLlevameACasa& g = juego.granjas;
    // Answers 1 to 8: misses at 4 and 7, the rest hits.
    for (int turno = 1; turno <= 8; ++turno) {
        SCOPED_TRACE(turno);
        const bool bien = turno != 4 && turno != 7;
        const auto granjas = g.listaAnimalesAmbasGranjas;
        const int central = g.animalCentralInt;
        ASSERT_TRUE(h.tap(Boton(juego, bien)));
        EXPECT_EQ(juego.turnosJugados, turno);
        const bool recarga = turno % 4 == 0;
        if (!bien) {
            EXPECT_EQ(g.listaAnimalesAmbasGranjas, granjas);
            EXPECT_EQ(g.animalCentralInt, central);
            h.advance(0.45f);
        }
        EXPECT_EQ(g.listaAnimalesAmbasGranjas != granjas, recarga);
        EXPECT_NE(g.animalCentralInt, central);
        EXPECT_TRUE(BotonesVisibles());
    }
    EXPECT_EQ(juego.puntuacionInt, 6 * 125 - 41 - 41);
}

// A miss takes 41 and hides the buttons for 0.4 s; below 0 the score is 0, and it shakes twice.
TEST_F(LlevameACasaInicialTest, FalloResta41HastaCero) {
    auto& juego = Empezar<LlevameACasaInicial>("LlevameACasaInicial");
    ASSERT_TRUE(h.tap(Boton(juego, true)));
    const int esperados[] = {84, 43, 2, 0};
    for (int esperado : esperados) {
        ASSERT_TRUE(h.tap(Boton(juego, false)));
        EXPECT_EQ(juego.puntuacionInt, esperado);
        EXPECT_EQ(h.get<engine::Image>("marcoAnimalCentral")->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_FALSE(h.tap(Boton(juego, false)));  // hidden: no second miss
        h.advance(0.45f);
    }
    const auto disparos = h.triggers("puntuacionText");
    ASSERT_EQ(std::count(disparos.begin(), disparos.end(), "BajarPuntuacion"), 5);
    EXPECT_EQ(juego.turnosJugados, 5);
}

// The end: "JuegoInicial_1" once, no buttons again after a miss in the last 0.4 s, taps
// count no more, and the next scene 1.5 s after the end.
TEST_F(LlevameACasaInicialTest, FinGuardaUnaVezYCargaLaSiguiente) {
    auto& juego = Empezar<LlevameACasaInicial>("LlevameACasaInicial");
    ASSERT_TRUE(h.tap(Boton(juego, true)));
    ASSERT_TRUE(h.tap(Boton(juego, true)));
    juego.time = 0.3f;  // into the last 0.4 s
    ASSERT_TRUE(h.tap(Boton(juego, false)));
    h.advance(0.3f);
    ASSERT_TRUE(juego.acabado);
    EXPECT_EQ(h.store().getInt("JuegoInicial_1", -1), 250 - 41);
    h.advance(0.3f);  // the after-miss step has run, 0.35 s after the end
    EXPECT_EQ(h.get<engine::Image>("marcoAnimalCentral")->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(h.active("botonIzq") || h.active("botonDch") || h.active("botonAbajo"));
    juego.PulsaBotonAbajo();
    EXPECT_EQ(juego.turnosJugados, 3);
    h.store().setInt("JuegoInicial_1", 7);
    juego.AcabarJuego();
    h.advance(1.f);  // 1.35 s after the end
    EXPECT_EQ(h.sceneName(), "LlevameACasaInicial");
    EXPECT_EQ(h.store().getInt("JuegoInicial_1", -1), 7);  // written once
    h.advance(0.25f);
    EXPECT_EQ(h.sceneName(), "EncuentrameInicial");
    EXPECT_EQ(h.store().keys(), (std::vector<std::string>{"JuegoInicial_1"}));
}

// ---- EncuentrameInicial ----

class EncuentrameInicialTest : public Evaluacion {
protected:
    engine::Node* Central(EncuentrameInicial& e) { return CartaCentral(e.cartas); }
    bool EnElTablero(EncuentrameInicial& e, int id) {
        const auto& l = e.cartas.listaObjetosElegidos;
        return std::find(l.begin(), l.end(), id) != l.end();
    }
    std::size_t CartasVivas(EncuentrameInicial& e) {
        std::size_t n = 0;
        for (const auto& c : e.cartas.contenedorObjetosJuego->children())
            if (!c->destroyPending()) ++n;
        return n;
    }
};

// Emptying board after board: 30, 37, 44, 48, 48 cards; the central picture is always on the
// board; the last card pressed twice scores once and the refill leaves nothing dangling.
TEST_F(EncuentrameInicialTest, TablerosSucesivosYDoblePulsacion) {
    auto& e = Empezar<EncuentrameInicial>("EncuentrameInicial");
    EXPECT_EQ(e.puntosGanadosPorAcierto, 50);
    std::vector<int> tableros{e.cartas.numeroObjetosPanel};
    int aciertos = 0;
    while (tableros.size() < 6) {
        e.time = 30.f;  // keep play running
        ASSERT_TRUE(EnElTablero(e, e.cartas.objetoElegido));
        engine::Node* carta = Central(e);
        ASSERT_NE(carta, nullptr);
        const int antes = e.cartas.numeroObjetosPanel;
        const bool ultima = e.cartas.listaObjetosElegidos.size() == 1;
        ASSERT_TRUE(TocarCentro(h, *carta));
        if (ultima || aciertos % 7 == 0) {
            // A second press on the found card, before it is emptied.
            EXPECT_TRUE(TocarCentro(h, *carta));
            h.frames(1);
            EXPECT_TRUE(TocarCentro(h, *carta));
        }
        ++aciertos;
        EXPECT_EQ(e.puntuacionInt, 50 * aciertos);
        h.advance(0.3f);
        if (ultima) {
            tableros.push_back(e.cartas.numeroObjetosPanel);
            EXPECT_EQ(CartasVivas(e), static_cast<std::size_t>(e.cartas.numeroObjetosPanel));
        } else {
            EXPECT_EQ(e.cartas.numeroObjetosPanel, antes);
        }
    }
    EXPECT_EQ(tableros, (std::vector<int>{30, 37, 44, 48, 48, 48}));
}

// A wrong card: -16 a press down to 0, red for 0.5 s, the central picture stays.
TEST_F(EncuentrameInicialTest, FalloResta16YNoCambiaElCentral) {
    auto& e = Empezar<EncuentrameInicial>("EncuentrameInicial");
    ASSERT_TRUE(TocarCentro(h, *Central(e)));
    h.advance(0.3f);
    engine::Node* otra = nullptr;
    for (const auto& c : e.cartas.contenedorObjetosJuego->children())
        if (c.get() != Central(e) && !ImagenHija(*c)->sprite.empty()) otra = c.get();
    ASSERT_NE(otra, nullptr);
    const int central = e.cartas.objetoElegido;
    for (int esperado : {34, 18, 2, 0}) {
        ASSERT_TRUE(TocarCentro(h, *otra));
        EXPECT_EQ(e.puntuacionInt, esperado);
    }
    EXPECT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
    h.advance(0.55f);
    EXPECT_EQ(otra->get<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(e.cartas.objetoElegido, central);
}

// A hit in the last 0.25 s is still emptied after the end; taps count no more; then the next
// built step of the chain (AComerInicial and TodoEnOrdenInicial are not in this assets folder
// unless a test adds them).
TEST_F(EncuentrameInicialTest, FinGuardaYSigueLaCadena) {
    auto& e = Empezar<EncuentrameInicial>("EncuentrameInicial");
    e.time = 0.15f;
    engine::Node* carta = Central(e);
    ASSERT_TRUE(TocarCentro(h, *carta));
    h.advance(0.15f);
    ASSERT_TRUE(e.acabado);
    EXPECT_EQ(h.store().getInt("JuegoInicial_2", -1), 50);
    h.advance(0.15f);
    EXPECT_TRUE(ImagenHija(*carta)->sprite.empty());
    e.ObjetoClicado(*Central(e));
    EXPECT_EQ(e.puntuacionInt, 50);
    h.advance(1.5f);
    EXPECT_EQ(h.sceneName(), SiguienteDeLaCadena(h.app(), "EncuentrameInicial"));
}

// ---- AComerInicial ----

class AComerInicialTest : public Evaluacion {
protected:
    // Frames until the bill panel shows: the prices priced on the way, the dishes served.
    void HastaElPanel(AComerInicial& a, std::vector<float>& precios, std::vector<int>& platos) {
        for (int f = 0; f < 60 * 60 && !h.active("PanelJuegoCuentaFinal"); ++f) {
            const bool moviendo = a.moviendoPlatoAMesa;
            const int plato = a.platoElegido;
            h.frames(1);
            if (moviendo && !a.moviendoPlatoAMesa) precios.push_back(a.precioPlatoActual_1);
            if (a.platoElegido != plato) platos.push_back(a.platoElegido);
        }
        ASSERT_TRUE(h.active("PanelJuegoCuentaFinal"));
    }
    std::vector<std::string> Totales() {
        std::vector<std::string> t;
        for (int k = 1; k <= 4; ++k) t.push_back(h.text("textoCuentaFinal" + std::to_string(k)));
        return t;
    }
    // The total button that is right (or a wrong one).
    std::string Boton(AComerInicial& a, bool bien) {
        const auto t = Totales();
        for (int k = 0; k < 4; ++k)
            if ((t[static_cast<std::size_t>(k)] == a.TextoCuenta(h.app().phrases().language())) ==
                bien)
                return "cuentaFinal" + std::to_string(k + 1);
        return "";
    }
};

// Three bills of five whole prices 1 to 9, every dish eaten and none twice; each panel shows
// four different totals, the bill once; bill 2 sums its own five prices only; only the first
// tap of a panel counts; the score is 625 a right bill, and the third answer ends the game.
TEST_F(AComerInicialTest, TresCuentasYSusTotales) {
    struct Caso {
        bool respuestas[3];
        int puntos;
    };
    const Caso casos[] = {{{true, true, true}, 1875},
                          {{true, false, true}, 1250},
                          {{false, false, true}, 625},
                          {{false, false, false}, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.puntos);
        auto& a = Empezar<AComerInicial>("AComerInicial");
        EXPECT_EQ(engine::checkScene(h.app(), "AComerInicial"), std::vector<std::string>{});
        std::vector<int> platos;
        for (int cuenta = 0; cuenta < 3; ++cuenta) {
            platos.push_back(a.platoElegido);  // the bill's first dish, already gliding
            std::vector<float> precios;
            HastaElPanel(a, precios, platos);
            ASSERT_EQ(precios.size(), 5u);
            float suma = 0.f;
            for (float p : precios) {
                EXPECT_EQ(p, std::floor(p));
                EXPECT_GE(p, 1.f);
                EXPECT_LE(p, 9.f);
                suma += p;
            }
            EXPECT_EQ(a.cuentaTotal, suma);
            const auto t = Totales();
            EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 4u);
            EXPECT_EQ(std::count(t.begin(), t.end(), a.TextoCuenta("es")), 1);
            const std::string boton = Boton(a, c.respuestas[cuenta]);
            ASSERT_TRUE(h.tap(boton));
            const int puntos = a.puntuacionInt;
            ASSERT_TRUE(h.tap(Boton(a, !c.respuestas[cuenta])));
            EXPECT_EQ(a.puntuacionInt, puntos);
            const engine::Color color =
                c.respuestas[cuenta] ? engine::Color::from8(0, 128, 55) : engine::Color{1, 0, 0, 1};
            const engine::Color pintado = h.get<engine::Image>(boton)->color;
            EXPECT_NEAR(pintado.r, color.r, 0.01f);
            EXPECT_NEAR(pintado.g, color.g, 0.01f);
            if (cuenta < 2) {
                EXPECT_FALSE(a.acabado);
                h.advance(0.7f + 3.5f);
            }
        }
        EXPECT_TRUE(a.acabado);
        EXPECT_EQ(a.puntuacionInt, c.puntos);
        EXPECT_EQ(h.store().getInt("JuegoInicial_3", -1), c.puntos);
        EXPECT_EQ(platos.size(), 15u);
        EXPECT_EQ(std::set<int>(platos.begin(), platos.end()).size(), 15u);
        h.advance(1.4f);
        EXPECT_EQ(h.sceneName(), "AComerInicial");
        h.advance(0.2f);
        EXPECT_EQ(h.sceneName(), SiguienteDeLaCadena(h.app(), "AComerInicial"));
    }
}

// ---- TodoEnOrdenInicial ----

// The answer button showing a picture, or one that does not show it.
engine::Node* BotonConImagen(TodoEnOrdenInicial& t, int id, bool igual) {
    for (const auto& b : t.contenedorBotonesRespuestas1->children())
        if ((IdDeImagen(*ImagenHija(*b)) == id) == igual) return b.get();
    return nullptr;
}

// Answers the round: right up to `aciertos` taps, then one wrong tap (none when the whole
// sequence is right).
void ResponderRonda(Harness& h, TodoEnOrdenInicial& t, int aciertos) {
    for (int k = 0; k < 5 && k <= aciertos; ++k) {
        const int id = t.listaImagenesAMemorizar[static_cast<std::size_t>(k)];
        engine::Node* b = BotonConImagen(t, id, k < aciertos);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(h.app().pressButton(*b));
    }
}

using TodoEnOrdenInicialTest = Evaluacion;

// Three rounds of five drawn from four pictures, one distractor on the five buttons; a round
// without a mistake scores 500, the first wrong tap (also the fifth) ends it with the taps so
// far on the strip, the wrong one last; the strip is emptied between rounds; the end stores
// "JuegoInicial_4" only and the results follow 1.5 s later.
TEST_F(TodoEnOrdenInicialTest, TresRondasYSusFallos) {
    struct Caso {
        int aciertos[3];  // right taps before the wrong one; 5: the whole round right
        int puntos;
    };
    const Caso casos[] = {{{5, 5, 5}, 1500}, {{0, 5, 4}, 500}, {{5, 2, 5}, 1000}, {{3, 0, 4}, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.puntos);
        h.store().deleteKey("JuegoInicial_4");
        h.store().deleteKey("datosInicialesCargados");
        auto& t = Empezar<TodoEnOrdenInicial>("TodoEnOrdenInicial");
        EXPECT_EQ(engine::checkScene(h.app(), "TodoEnOrdenInicial"), std::vector<std::string>{});
        for (int ronda = 0; ronda < 3; ++ronda) {
            SCOPED_TRACE(ronda);
            EXPECT_EQ(t.listaObjetosElegidos.size(), 4u);
            EXPECT_EQ(
                std::set<int>(t.listaObjetosElegidos.begin(), t.listaObjetosElegidos.end()).size(),
                4u);
            ASSERT_EQ(t.listaImagenesAMemorizar.size(), 5u);
            for (int id : t.listaImagenesAMemorizar)
                EXPECT_EQ(
                    std::count(t.listaObjetosElegidos.begin(), t.listaObjetosElegidos.end(), id),
                    1);
            const auto& botones = t.listaImagenesBotonesRespuestasTemp;
            ASSERT_EQ(botones.size(), 5u);
            EXPECT_EQ(std::set<int>(botones.begin(), botones.end()).size(), 5u);
            int distractores = 0;
            for (int id : botones)
                distractores += std::count(t.listaObjetosElegidos.begin(),
                                           t.listaObjetosElegidos.end(), id) == 0;
            EXPECT_EQ(distractores, 1);
            // The buttons hide while the sequence shows.
            EXPECT_FALSE(h.active("contenedorBotonesRespuestas1"));
            EXPECT_EQ(h.node("contenedorObjMemorizaRespuestas")->childCount(), 0u);
            h.advance(8.8f);
            ASSERT_TRUE(h.active("contenedorBotonesRespuestas1"));
            const int puntos = t.puntuacionInt;
            ResponderRonda(h, t, c.aciertos[ronda]);
            EXPECT_FALSE(h.active("contenedorBotonesRespuestas1"));
            auto& tira = *h.node("contenedorObjMemorizaRespuestas");
            const std::size_t taps = static_cast<std::size_t>(std::min(c.aciertos[ronda] + 1, 5));
            ASSERT_EQ(tira.childCount(), taps);
            const bool ganada = c.aciertos[ronda] == 5;
            EXPECT_EQ(ImagenHija(*tira.children().back())->sprite,
                      ganada ? "Imagenes/Juegos/COMUN/Acierto" : "Imagenes/Juegos/COMUN/Fallo");
            t.ObjetoClicado(*t.contenedorBotonesRespuestas1->child(0));  // taps wait
            EXPECT_EQ(tira.childCount(), taps);
            h.advance(1.05f);
            EXPECT_EQ(t.puntuacionInt, puntos + (ganada ? 500 : 0));
            EXPECT_EQ(t.turnosJugados, ronda + 1);
            if (ronda < 2) h.advance(0.75f);
        }
        EXPECT_EQ(t.puntuacionInt, c.puntos);
        h.advance(0.75f);
        ASSERT_TRUE(t.acabado);
        EXPECT_EQ(h.store().getInt("JuegoInicial_4", -1), c.puntos);
        EXPECT_FALSE(h.store().hasKey("datosInicialesCargados"));
        h.advance(1.4f);
        EXPECT_EQ(h.sceneName(), "TodoEnOrdenInicial");
        h.advance(0.15f);
        EXPECT_EQ(h.sceneName(), "ResultadosEvaluacion");
    }
}

// ---- The chain ----

using CadenaConPasosDePrueba = Evaluacion;

// A step the game has not got is skipped (and logged), so the player always reaches the
// results.
TEST_F(CadenaConPasosDePrueba, UnPasoQueFaltaSeSalta) {
    EXPECT_EQ(SiguienteDeLaCadena(h.app(), "EncuentrameInicial"), "AComerInicial");
    assets_.Quitar("AComerInicial");
    assets_.Quitar("TodoEnOrdenInicial");
    EXPECT_EQ(SiguienteDeLaCadena(h.app(), "LlevameACasaInicial"), "EncuentrameInicial");
    EXPECT_EQ(SiguienteDeLaCadena(h.app(), "EncuentrameInicial"), "ResultadosEvaluacion");
    EXPECT_TRUE(h.app().log().contains("AComerInicial"));
    EXPECT_EQ(SiguienteDeLaCadena(h.app(), "ResultadosEvaluacion"), "ResultadosEvaluacion");
}

// ---- Results ----

TEST(BonusEvaluacion, TramosPorLaSuma) {
    const std::pair<int, int> casos[] = {
        {0, 30},    {999, 30},  {1000, 45}, {1999, 45},  {2000, 60},  {2999, 60},  {3000, 75},
        {3999, 75}, {4000, 90}, {4999, 90}, {5000, 105}, {5999, 105}, {6000, 105}, {90000, 105}};
    for (auto [suma, bonus] : casos) EXPECT_EQ(BonusEvaluacion(suma), bonus) << suma;
}

class ResultadosEvaluacionTest : public Evaluacion {
protected:
    // The keys of a mode's six KVT values.
    static std::vector<std::string> Claves(const std::string& modo) {
        std::vector<std::string> v;
        for (auto c : kCategorias) v.push_back("KVTTotal" + std::string(c) + modo);
        return v;
    }
};

// Each value of the current mode grows by the bonus and a draw of 1 to 14 of its own; the other
// mode, the scores and anything else stay; "datosInicialesCargados" 1 with them.
TEST_F(ResultadosEvaluacionTest, SubeSoloElModoActual) {
    struct Caso {
        int dificultad;  // 0: missing
        std::vector<int> juegos;
        int bonus;
    };
    const Caso casos[] = {{1, {500, 200, 0, 299}, 30},
                          {2, {1000, 0, 0, 0}, 45},
                          {0, {2500, 2499, 625, 500}, 105},
                          {7, {}, 30}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dificultad);
        Harness r(OpcionesCon(assets_));
        auto& s = r.store();
        if (c.dificultad) s.setInt("Dificultad", c.dificultad);
        for (std::size_t i = 0; i < c.juegos.size(); ++i)
            s.setInt("JuegoInicial_" + std::to_string(i + 1), c.juegos[i]);
        const std::string modo = c.dificultad == 1 ? "Relax" : "Desafio";
        const std::string otro = c.dificultad == 1 ? "Desafio" : "Relax";
        for (const auto& k : Claves(modo)) s.setInt(k, 200);
        for (const auto& k : Claves(otro)) s.setInt(k, 300);
        auto antes = Foto(s);
        ASSERT_TRUE(r.load("ResultadosEvaluacion"));
        for (const auto& k : Claves(modo)) {
            const int ganado = s.getInt(k, 0) - 200 - c.bonus;
            EXPECT_GE(ganado, 1) << k;
            EXPECT_LE(ganado, 14) << k;
            antes.erase(k);
        }
        auto despues = Foto(s);
        EXPECT_EQ(despues["datosInicialesCargados"], 1);
        despues.erase("datosInicialesCargados");
        for (const auto& k : Claves(modo)) despues.erase(k);
        EXPECT_EQ(despues, antes);
    }
}

// No cap: 1050 shows "1050/1000" and is stored so; labels show as their bars finish, in the
// order Concentracion, Memoria, Calculo, InteligenciaEspacial, Logica, Reaccion; the average
// label shows from the start; continue goes home.
TEST_F(ResultadosEvaluacionTest, SinTopeYBarrasEnOrden) {
    auto& s = h.store();
    s.setInt("Dificultad", 2);
    s.setInt("KVTTotalConcentracionDesafio", 1050 - 30 - 14);
    s.setInt("KVTTotalMemoriaDesafio", 500);
    ASSERT_TRUE(h.load("ResultadosEvaluacion"));
    auto* r = Controlador<ResultadosEvaluacion>(h);
    ASSERT_NE(r, nullptr);
    EXPECT_GE(r->KVTConcentracionInt, 1050 - 13);
    EXPECT_EQ(h.text("KVTConcentracionText"), std::to_string(r->KVTConcentracionInt) + "/1000");
    EXPECT_EQ(s.getInt("KVTTotalConcentracionDesafio", 0), r->KVTConcentracionInt);
    const int suma = r->KVTMemoriaInt + r->KVTLogicaInt + r->KVTInteligenciaEspacialInt +
                     r->KVTCalculoInt + r->KVTReaccionInt + r->KVTConcentracionInt;
    EXPECT_EQ(h.text("KVTTotalText"), std::to_string(suma / 6) + "/1000");
    EXPECT_TRUE(h.active("KVTTotalText"));
    const char* orden[] = {"Concentracion",        "Memoria", "Calculo",
                           "InteligenciaEspacial", "Logica",  "Reaccion"};
    for (const char* c : orden) EXPECT_FALSE(h.active(std::string("KVT") + c + "Text")) << c;
    h.advance(2.0f);  // 1050 at 500 a second: still rising
    EXPECT_FALSE(h.active("KVTConcentracionText"));
    EXPECT_FLOAT_EQ(h.get<engine::Image>("barraConcentracion")->fillAmount(), 1.f);
    h.advance(0.2f);
    EXPECT_TRUE(h.active("KVTConcentracionText"));
    EXPECT_FALSE(h.active("KVTMemoriaText"));
    h.advance(2.f);
    for (const char* c : orden) EXPECT_TRUE(h.active(std::string("KVT") + c + "Text")) << c;
    ASSERT_TRUE(h.tap("botonContinuar"));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "InicioGeneral");
}

// ---- The whole first run ----

// Plays the evaluation game of the running scene with a bot that always answers right, until
// its scene is left.
void JugarConBot(Harness& h) {
    ASSERT_TRUE(h.press("botonJugarComoJugar"));
    h.advance(3.5f);
    const std::string escena = h.sceneName();
    for (int paso = 0; paso < 1000 && h.sceneName() == escena; ++paso) {
        if (auto* l = Controlador<LlevameACasaInicial>(h); l && l->jugando) {
            h.press(BotonDeGranja(l->granjas, true));
        } else if (auto* e = Controlador<EncuentrameInicial>(h); e && e->jugando) {
            if (engine::Node* c = CartaCentral(e->cartas)) TocarCentro(h, *c);
        } else if (auto* t = Controlador<TodoEnOrdenInicial>(h);
                   t && h.active("contenedorBotonesRespuestas1")) {
            ResponderRonda(h, *t, 5);
        } else if (auto* a = Controlador<AComerInicial>(h);
                   a && h.active("PanelJuegoCuentaFinal")) {
            for (int k = 1; k <= 4; ++k)
                if (h.text("textoCuentaFinal" + std::to_string(k)) ==
                    a->TextoCuenta(h.app().phrases().language()))
                    h.tap("cuentaFinal" + std::to_string(k));
        }
        h.advance(0.35f);
    }
    ASSERT_NE(h.sceneName(), escena);
}

// From a fresh store: terms accepted, the mode chosen, the evaluation started.
void EmpezarPrueba(Harness& h, const char* modo) {
    h.load("InicioBienvenida");
    ASSERT_TRUE(h.press("botonAceptarTerminos"));
    ASSERT_TRUE(h.press(modo));
    ASSERT_TRUE(h.active("panelExplicacionPrueba"));
    ASSERT_TRUE(h.press("botonEmpezarPrueba"));
    h.frames(1);
    ASSERT_EQ(h.sceneName(), "LlevameACasaInicial");
}

using PrimeraVez = Evaluacion;

TEST_F(PrimeraVez, DeLaBienvenidaACasaEnAmbosModos) {
    for (const char* modo : {"opcionRelax", "opcionDesafio"}) {
        SCOPED_TRACE(modo);
        Harness p(OpcionesCon(assets_));
        EmpezarPrueba(p, modo);
        while (!HasFatalFailure() && p.sceneName() != "ResultadosEvaluacion") JugarConBot(p);
        ASSERT_FALSE(HasFatalFailure());
        const std::string palabra = std::string(modo) == "opcionRelax" ? "Relax" : "Desafio";
        int suma = 0;
        for (int n = 1; n <= 4; ++n)
            suma += p.store().getInt("JuegoInicial_" + std::to_string(n), 0);
        for (int n = 1; n <= 4; ++n)
            EXPECT_GT(p.store().getInt("JuegoInicial_" + std::to_string(n), 0), 0) << n;
        EXPECT_EQ(p.store().getInt("JuegoInicial_3", 0), 1875);
        EXPECT_EQ(p.store().getInt("JuegoInicial_4", 0), 1500);
        for (auto c : kCategorias)
            EXPECT_GE(p.store().getInt("KVTTotal" + std::string(c) + palabra, 0),
                      200 + BonusEvaluacion(suma) + 1)
                << c;
        EXPECT_EQ(p.store().getInt("datosInicialesCargados", 0), 1);
        p.advance(1.f);
        ASSERT_TRUE(p.tap("botonContinuar"));
        p.frames(2);
        EXPECT_EQ(p.sceneName(), "InicioGeneral");
        p.reopen();
        p.load("InicioBienvenida");
        p.frames(1);
        EXPECT_EQ(p.sceneName(), "InicioGeneral");
    }
}

// Closing the app after the last game, before its results: the next start offers the welcome
// again, the bonus not yet given.
TEST_F(PrimeraVez, CerrarAntesDeLosResultadosVuelveALaBienvenida) {
    EmpezarPrueba(h, "opcionRelax");
    while (!HasFatalFailure() &&
           SiguienteDeLaCadena(h.app(), h.sceneName()) != "ResultadosEvaluacion")
        JugarConBot(h);
    ASSERT_FALSE(HasFatalFailure());
    auto* ultimo = Controlador<NucleoJuego>(h);
    ASSERT_NE(ultimo, nullptr);
    ASSERT_TRUE(h.press("botonJugarComoJugar"));
    h.advance(3.5f);
    ultimo->AcabarJuego();
    h.advance(1.f);
    h.reopen();
    EXPECT_FALSE(h.store().hasKey("datosInicialesCargados"));
    EXPECT_EQ(h.store().getInt("KVTTotalMemoriaRelax", 0), 200);
    h.load("InicioBienvenida");
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "InicioBienvenida");
    EXPECT_TRUE(h.active("panelTerminosYCondiciones"));
}

// Random taps anywhere along the chain, with frames of random length: nothing crashes or
// hangs, no score goes below 0, each game stores its score once it ends, and the results are
// reached.
TEST(EntradaAleatoriaEvaluacion, RandomTapsAlongTheChain) {
    AssetsDePrueba assets;
    for (std::uint64_t semilla : {1u, 2u, 3u}) {
        SCOPED_TRACE(semilla);
        Harness h(OpcionesCon(assets, semilla));
        std::mt19937_64 azar(semilla);
        std::uniform_real_distribution<float> x(0.f, 1080.f), paso(0.f, 0.35f);
        std::set<std::string> visitadas;
        for (int i = 0; i < 6000; ++i) {
            const std::string escena = h.sceneName();
            if (std::find(kCadenaEvaluacion.begin(), kCadenaEvaluacion.end(), escena) ==
                kCadenaEvaluacion.end()) {
                ASSERT_TRUE(h.load("LlevameACasaInicial"));
            }
            visitadas.insert(h.sceneName());
            std::uniform_real_distribution<float> y(0.f, h.app().canvasSize().y);
            h.app().tapCanvas({x(azar), y(azar)});
            for (int f = 0; f < 6; ++f) h.app().frame(paso(azar));
            if (auto* juego = Controlador<NucleoJuego>(h)) {
                ASSERT_GE(juego->puntuacionInt, 0);
            }
        }
        EXPECT_TRUE(visitadas.count("ResultadosEvaluacion"));
        for (int n = 1; n <= 4; ++n) {
            EXPECT_TRUE(h.store().hasKey("JuegoInicial_" + std::to_string(n))) << n;
        }
        EXPECT_TRUE(h.store().setInt("pruebaLectura", 5));
        EXPECT_EQ(h.store().getInt("pruebaLectura", 0), 5);
    }
}

}  // namespace
}  // namespace quivela::test
