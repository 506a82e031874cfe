#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "Scripts/Juegos/IgualQueTu.hpp"
#include "Scripts/Juegos/IgualQueTu/NivelesIgualQueTu.hpp"
#include "Scripts/Juegos/IgualQueTu/TableroIgualQueTu.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// A column of a panel, bottom up (stops at the first empty slot).
std::vector<int> Pila(const PanelIgualQueTu& panel, int columna) {
    std::vector<int> pila;
    for (int k = 0; k < kFilasPanel; ++k) {
        const int id = panel[static_cast<std::size_t>(HuecoDePila(columna, k))];
        if (id == 0) break;
        pila.push_back(id);
    }
    return pila;
}

// A panel from its four columns, bottom up.
PanelIgualQueTu Panel(const std::array<std::vector<int>, 4>& columnas) {
    PanelIgualQueTu panel{};
    for (int c = 0; c < kColumnasPanel; ++c)
        for (std::size_t k = 0; k < columnas[static_cast<std::size_t>(c)].size(); ++k)
            panel[static_cast<std::size_t>(HuecoDePila(c, static_cast<int>(k)))] =
                columnas[static_cast<std::size_t>(c)][k];
    return panel;
}

TEST(TableroIgualQueTu, QuitarUnaImagenHaceCaerLasDeEncima) {
    struct Caso {
        const char* que;
        std::vector<int> columna;  // bottom up
        int k;                     // position taken out
        std::vector<int> queda;
    };
    const Caso casos[] = {
        {"bottom of three", {1, 2, 3}, 0, {2, 3}},
        {"middle", {1, 2, 3}, 1, {1, 3}},
        {"top", {1, 2, 3}, 2, {1, 2}},
        {"only picture", {7}, 0, {}},
        {"full column, top row", {1, 2, 3, 4, 5, 6}, 5, {1, 2, 3, 4, 5}},
        {"full column, bottom", {1, 2, 3, 4, 5, 6}, 0, {2, 3, 4, 5, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PanelIgualQueTu panel = Panel({std::vector<int>{9}, c.columna, {}, {4, 4}});
        ASSERT_TRUE(QuitarImagen(panel, HuecoDePila(1, c.k)));
        EXPECT_EQ(Pila(panel, 1), c.queda);
        EXPECT_EQ(Pila(panel, 0), std::vector<int>{9});  // other columns stay
        EXPECT_EQ(Pila(panel, 3), (std::vector<int>{4, 4}));
        EXPECT_EQ(std::count(panel.begin(), panel.end(), 0), 24 - 3 - long(c.queda.size()));
    }
    PanelIgualQueTu panel = Panel({std::vector<int>{9}, {}, {}, {}});
    const PanelIgualQueTu antes = panel;
    EXPECT_FALSE(QuitarImagen(panel, HuecoDePila(1, 0)));  // an empty slot
    EXPECT_FALSE(QuitarImagen(panel, -1));
    EXPECT_FALSE(QuitarImagen(panel, 24));
    EXPECT_EQ(panel, antes);
}

// Many deals of every model size: heights from 1 to 5 adding up to n, the chosen pictures
// placed once each with the top row empty, and the extras inserted below each column's top,
// so the model is the player panel with pictures taken out.
TEST(TableroIgualQueTu, RepartosDeCadaTamanyo) {
    engine::Random azar(11);
    for (int n = 8; n <= 16; ++n)
        for (int vez = 0; vez < 60; ++vez) {
            SCOPED_TRACE(testing::Message() << "n " << n << " deal " << vez);
            const AlturasColumnas alturasModelo = SortearAlturas(azar, n);
            ASSERT_EQ(std::accumulate(alturasModelo.begin(), alturasModelo.end(), 0), n);
            for (int a : alturasModelo) {
                ASSERT_GE(a, 1);
                ASSERT_LE(a, 5);
            }
            std::vector<int> elegidos(static_cast<std::size_t>(n));
            std::iota(elegidos.begin(), elegidos.end(), 1);
            const PanelIgualQueTu modelo = ApilarModelo(azar, alturasModelo, elegidos);
            std::vector<int> puestos;
            for (int id : modelo)
                if (id != 0) puestos.push_back(id);
            std::sort(puestos.begin(), puestos.end());
            ASSERT_EQ(puestos, elegidos);
            for (int c = 0; c < kColumnasPanel; ++c)
                ASSERT_EQ(Pila(modelo, c).size(), std::size_t(alturasModelo[std::size_t(c)]));

            AlturasColumnas alturas = alturasModelo;
            const int extras = 3 + vez % 5;
            const PanelIgualQueTu jugador = InsertarExtras(azar, modelo, alturas, extras);
            ASSERT_EQ(std::count(jugador.begin(), jugador.end(), 0), 24 - n - extras);
            for (int c = 0; c < kColumnasPanel; ++c) {
                const auto m = Pila(modelo, c), j = Pila(jugador, c);
                ASSERT_EQ(j.size(), std::size_t(alturas[std::size_t(c)]));
                ASSERT_EQ(j.back(), m.back()) << "column " << c << ": its top picture changed";
                // The model column is the player's with pictures taken out.
                std::size_t i = 0;
                for (int id : j)
                    if (i < m.size() && id == m[i]) ++i;
                ASSERT_EQ(i, m.size()) << "column " << c;
            }
        }
}

TEST(TableroIgualQueTu, LaAlturaImposibleNoCuelgaElReparto) {
    engine::Random azar(3);
    for (int n : {0, 2, 21, 40}) {
        const AlturasColumnas a = SortearAlturas(azar, n);
        EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0), n < 4 ? 4 : 20) << n;
    }
}

TEST(NivelesIgualQueTu, FilasDeAmbosModos) {
    struct Caso {
        int modo, nivel, modelo, extra, divisor;
    };
    const Caso casos[] = {
        {1, 1, 8, 3, 3},    {1, 3, 8, 3, 4},    {1, 5, 8, 3, 5},   {1, 9, 9, 3, 5},
        {1, 10, 9, 4, 5},   {1, 16, 10, 4, 5},  {1, 20, 10, 5, 5}, {1, 25, 10, 6, 5},
        {1, 26, 10, 6, 6},  {1, 28, 11, 6, 6},  {1, 30, 12, 7, 7}, {1, 0, 8, 3, 3},
        {2, 1, 10, 3, 5},   {2, 2, 10, 4, 5},   {2, 4, 11, 5, 5},  {2, 7, 12, 5, 6},
        {2, 10, 13, 5, 6},  {2, 11, 13, 6, 6},  {2, 13, 14, 6, 6}, {2, 16, 14, 6, 7},
        {2, 19, 15, 6, 7},  {2, 20, 15, 6, 8},  {2, 21, 16, 6, 8}, {2, 28, 16, 7, 9},
        {2, 29, 16, 7, 10}, {2, 30, 16, 7, 11}, {2, 31, 16, 7, 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const NivelIgualQueTu fila = NivelDeIgualQueTu(c.modo, c.nivel);
        EXPECT_EQ(fila.imagenesModelo, c.modelo);
        EXPECT_EQ(fila.imagenesExtra, c.extra);
        EXPECT_EQ(fila.divisor, c.divisor);
    }
}

class IgualQueTuTest : public testing::Test {
protected:
    void Empezar(int modo, int nivel = 1, bool desdeLaLista = false) {
        ASSERT_TRUE(AbrirYEmpezar(h, "IgualQueTu", modo, nivel, desdeLaLista));
        juego = Controlador<IgualQueTu>(h);
        ASSERT_NE(juego, nullptr);
    }
    static std::string Hueco(int i) { return "huecoAbajo" + std::to_string(i + 1); }
    // The slot of the first extra picture: the first picture, bottom up, where a player column
    // leaves its model (the model is the player's column with pictures taken out); -1 when
    // the panels are equal.
    int Sobrante() const {
        for (int c = 0; c < kColumnasPanel; ++c) {
            const auto m = Pila(juego->modelo, c), j = Pila(juego->jugador, c);
            for (std::size_t k = 0; k < j.size(); ++k)
                if (k >= m.size() || j[k] != m[k]) return HuecoDePila(c, static_cast<int>(k));
        }
        return -1;
    }
    void Resolver() {
        for (int i = 0; i < 10 && Sobrante() >= 0; ++i) ASSERT_TRUE(h.tap(Hueco(Sobrante())));
    }
    PanelIgualQueTu Mostrado(const std::string& prefijo) {
        return IdsMostrados<kHuecosPanel>(h, prefijo);
    }

    AssetsDePrueba assets;
    Harness h{OpcionesCon(assets)};
    IgualQueTu* juego = nullptr;
};

TEST_F(IgualQueTuTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(engine::checkScene(h.app(), "IgualQueTu"), std::vector<std::string>{});
}

TEST_F(IgualQueTuTest, LosPanelesMuestranElTablero) {
    Empezar(2, 21);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 41438 / 8);
    EXPECT_EQ(std::count_if(juego->modelo.begin(), juego->modelo.end(), [](int id) { return id; }),
              16);
    EXPECT_EQ(Mostrado("huecoArriba"), juego->modelo);
    EXPECT_EQ(Mostrado("huecoAbajo"), juego->jugador);
    EXPECT_NE(juego->modelo, juego->jugador);
}

// A tap takes the picture out and lets the column fall; a tap on an empty slot does nothing,
// not even a sound.
TEST_F(IgualQueTuTest, UnToqueQuitaLaImagenYLaColumnaCae) {
    Empezar(1);
    int vacio = 0;
    while (juego->jugador[std::size_t(vacio)] != 0) ++vacio;
    const auto antes = juego->jugador;
    const auto* sonido = h.get<engine::AudioSource>("seleccion1");
    const int sonidos = sonido->playCount();
    ASSERT_TRUE(h.tap(Hueco(vacio)));
    EXPECT_EQ(juego->jugador, antes);
    EXPECT_EQ(sonido->playCount(), sonidos);

    const int abajo = HuecoDePila(0, 0);
    auto esperado = antes;
    QuitarImagen(esperado, abajo);
    ASSERT_TRUE(h.tap(Hueco(abajo)));
    EXPECT_EQ(juego->jugador, esperado);
    EXPECT_EQ(Mostrado("huecoAbajo"), esperado);
    EXPECT_EQ(sonido->playCount(), sonidos + 1);
}

// The tap that takes out the last extra picture solves the round: points per hit + 1, the
// clock held for 0.4 s, then a new round.
TEST_F(IgualQueTuTest, ResolverPuntuaYReparteOtraRonda) {
    Empezar(1);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 334);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "SubirPuntuacion");
    EXPECT_FALSE(juego->jugando);
    const float reloj = juego->time;
    h.advance(0.3f);
    EXPECT_EQ(juego->time, reloj);
    h.advance(0.2f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_NE(juego->modelo, juego->jugador);
    EXPECT_EQ(Mostrado("huecoArriba"), juego->modelo);
}

// The reset button gives the round up with the miss penalty, but not in the 0.4 s after a
// solve, nor after the end.
TEST_F(IgualQueTuTest, ReiniciarEsUnFalloSoloEnRondaActiva) {
    Empezar(2, 5);  // 5638 div 5 = 1127 per hit; a miss takes R(1127 x 1.25) = 1409
    juego->puntuacionInt = 3000;
    ASSERT_TRUE(h.tap("botonReiniciarPanel"));
    EXPECT_EQ(juego->puntuacionInt, 3000 - 1409);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "BajarPuntuacion");
    h.advance(0.2f);
    ASSERT_TRUE(juego->jugando);

    Resolver();
    const int tras = juego->puntuacionInt;
    EXPECT_EQ(tras, 3000 - 1409 + 1128);
    const auto ronda = juego->modelo;
    h.press("botonReiniciarPanel");
    h.advance(0.2f);
    h.press("botonReiniciarPanel");
    EXPECT_EQ(juego->puntuacionInt, tras);
    h.advance(0.3f);
    EXPECT_NE(juego->modelo, ronda);  // dealt once, by the solve

    h.advance(50.f);
    ASSERT_TRUE(juego->acabado);
    const int final = juego->puntuacionInt;
    juego->BotonReiniciarPanel();
    EXPECT_EQ(juego->puntuacionInt, final);
}

// Paused right after a solve: the next round is dealt behind the pause panel from the logical
// model, the clock waits for the resume, and the round is solvable.
TEST_F(IgualQueTuTest, RondaRepartidaEnPausaSeResuelve) {
    Empezar(1);
    Resolver();
    ASSERT_TRUE(h.press("botonPausa"));
    const float reloj = juego->time;
    h.advance(2.f);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_FALSE(juego->jugando);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(Mostrado("huecoAbajo"), juego->jugador);
    EXPECT_GT(
        std::count_if(juego->jugador.begin(), juego->jugador.end(), [](int id) { return id; }), 8);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 2 * 334);
}

TEST_F(IgualQueTuTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        int resueltas = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 3000) << "the play does not end";
            if (juego->jugando) {
                ASSERT_TRUE(h.tap(Hueco(Sobrante())));
                if (!juego->jugando && !juego->acabado) ++resueltas;
            }
            h.frames(12);
        }
        EXPECT_GT(resueltas, 5);
        EXPECT_EQ(juego->puntuacionInt, resueltas * (juego->puntosGanadosPorAcierto + 1));
        ComprobarFinDelBot(h, "IgualQueTu", modo, juego->puntuacionInt);
    }
}

}  // namespace
}  // namespace quivela::test
