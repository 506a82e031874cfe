/*
 * Tests a lights-out puzzle on a 5 by 5 board, where a touch switches a light and its neighbours
 * above, below and to the sides. The first tests call the switching rules and the level table
 * directly. The fixture tests load the scene, tap lights by node name and move the clock by hand.
 * They compare three views of the board: the controller's list, the pictures drawn and the
 * scramble touches in the log. Solucion works out winning touches from the current list, so random
 * boards can be solved without knowing the scramble. The fixture's juego must be set before a
 * helper or test reads it.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

#include "Scripts/Juegos/Laboratorio.hpp"
#include "Scripts/Juegos/Laboratorio/NivelesLaboratorio.hpp"
#include "Scripts/Juegos/Laboratorio/TableroLaboratorio.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// A light counts as on only when it shows exactly this picture; Dibujado reads every other picture
// as off.
constexpr char kEncendida[] = "Imagenes/Juegos/Laboratorio/botonEncendido2";

// The lights to touch to light the whole board: Gaussian elimination over GF(2) on the
// switching matrix (free unknowns left untouched).
std::vector<int> Solucion(const std::vector<int>& luces) {
    using Fila = std::bitset<kLucesTablero + 1>;
    // One row per light and one column per touch, plus a last column for the right-hand side.
    // Touch 0, for example, sets column 0 in rows 0, 1 and 5.
    std::vector<Fila> filas(kLucesTablero);
    for (int k = 0; k < kLucesTablero; ++k)
        for (int luz : LucesQueConmuta(k)) filas[static_cast<std::size_t>(luz)][k] = true;
    // A light that is off has to be switched an odd number of times, so its right-hand side is 1;
    // a lit one needs an even number, so 0.
    for (int i = 0; i < kLucesTablero; ++i)
        filas[static_cast<std::size_t>(i)][kLucesTablero] = luces[static_cast<std::size_t>(i)] == 0;
    std::vector<int> pivotes;
    // Next row waiting for a pivot. Rows before it are settled, and row i belongs to the touch in
    // pivotes[i].
    std::size_t r = 0;
    for (int c = 0; c < kLucesTablero && r < filas.size(); ++c) {
        std::size_t p = r;
        while (p < filas.size() && !filas[p][c]) ++p;
        // No remaining row has this column, so the touch is a free unknown: r stays put and the
        // touch is left out of the answer.
        if (p == filas.size()) continue;
        std::swap(filas[p], filas[r]);
        // Rows above the pivot are cleared as well as those below, so no back substitution is
        // needed afterwards.
        for (std::size_t i = 0; i < filas.size(); ++i)
            if (i != r && filas[i][c]) filas[i] ^= filas[r];
        pivotes.push_back(c);
        ++r;
    }
    std::vector<int> toques;
    // With the free touches at zero, each pivot row reads as touch = last column. Rows past the
    // pivots are not looked at, so the board must be one that touches can solve, as a scrambled
    // board is.
    for (std::size_t i = 0; i < pivotes.size(); ++i)
        if (filas[i][kLucesTablero]) toques.push_back(pivotes[i]);
    return toques;
}

// The scramble touches written to the debug log, in order (light numbers from 0).
std::vector<int> ToquesDelRegistro(engine::App& app) {
    const std::string prefijo = "HA TOCADO LA LUZ empezando por 1: ";
    std::vector<int> toques;
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // this a prefix test. The number in the log counts from 1, hence the subtraction.
    for (const auto& linea : app.log().lines())
        if (linea.text.rfind(prefijo, 0) == 0)
            toques.push_back(std::stoi(linea.text.substr(prefijo.size())) - 1);
    return toques;
}

// Vectors are compared whole, so order counts: the light itself, then left, up, right and down,
// skipping those off the board. Light 4 ends its row and must not reach 5. Indices outside the
// board, -1 and 25, switch nothing.
TEST(TableroLaboratorio, CadaToqueConmutaSuLuzYSusVecinasEnOrden) {
    struct Caso {
        int luz;
        std::vector<int> conmutadas;
    };
    const Caso casos[] = {{0, {0, 1, 5}},
                          {4, {4, 3, 9}},
                          {20, {20, 15, 21}},
                          {24, {24, 23, 19}},
                          {2, {2, 1, 3, 7}},
                          {10, {10, 5, 11, 15}},
                          {14, {14, 13, 9, 19}},
                          {22, {22, 21, 17, 23}},
                          {12, {12, 11, 7, 13, 17}},
                          {6, {6, 5, 1, 7, 11}},
                          {-1, {}},
                          {25, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.luz);
        EXPECT_EQ(LucesQueConmuta(c.luz), c.conmutadas);
    }
}

// A touch is its own inverse, which is also why a solution never needs the same light twice.
// Starting with two lights off checks this on a mixed board.
TEST(TableroLaboratorio, DosToquesEnLaMismaLuzDejanElTablero) {
    std::vector<int> luces(kLucesTablero, 1);
    luces[3] = 0;
    luces[18] = 0;
    for (int k = 0; k < kLucesTablero; ++k) {
        auto tablero = luces;
        ConmutarLuz(tablero, k);
        EXPECT_NE(tablero, luces);
        ConmutarLuz(tablero, k);
        EXPECT_EQ(tablero, luces) << k;
    }
    EXPECT_FALSE(TodasEncendidas(luces));
    EXPECT_TRUE(TodasEncendidas(std::vector<int>(kLucesTablero, 1)));
    // A list one light short is not a lit board, even with every entry on.
    EXPECT_FALSE(TodasEncendidas(std::vector<int>(kLucesTablero - 1, 1)));
}

// The cases sample levels across each mode's range. Levels outside the table, 0, 31 and -3, still
// get a row: divisor 6 in mode 1, 8 in mode 2, with 9 touches in both.
TEST(NivelesLaboratorio, FilasDeAmbosModos) {
    struct Caso {
        int modo, nivel, divisor, toques;
    };
    const Caso casos[] = {{1, 1, 3, 3},  {1, 2, 4, 4},  {1, 8, 4, 5},  {1, 17, 4, 6}, {1, 27, 4, 7},
                          {1, 30, 5, 8}, {1, 0, 6, 9},  {1, 31, 6, 9}, {2, 1, 3, 3},  {2, 5, 4, 5},
                          {2, 7, 5, 5},  {2, 10, 5, 6}, {2, 14, 6, 6}, {2, 20, 6, 7}, {2, 28, 6, 8},
                          {2, 29, 7, 8}, {2, 30, 7, 9}, {2, -3, 8, 9}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const NivelLaboratorio fila = NivelDeLaboratorio(c.modo, c.nivel);
        EXPECT_EQ(fila.divisor, c.divisor);
        EXPECT_EQ(fila.toques, c.toques);
    }
}

class LaboratorioTest : public testing::Test {
protected:
    void Empezar(int modo, int nivel = 1, bool desdeLaLista = false) {
        ASSERT_TRUE(AbrirYEmpezar(h, "Laboratorio", modo, nivel, desdeLaLista));
        juego = Controlador<Laboratorio>(h);
        ASSERT_NE(juego, nullptr);
    }
    // Node names count from 1 while board indices count from 0, so index 0 is "luz1".
    static std::string Luz(int k) { return "luz" + std::to_string(k + 1); }
    // Lights the board, the last touch solving it.
    void Resolver() {
        // The list is worked out once, before any tap, because the order of touches does not
        // matter. No earlier tap can light the board: a shorter subset would be a second solution
        // with the same free touches at zero.
        const auto toques = Solucion(juego->listalucesInt);
        ASSERT_FALSE(toques.empty());
        for (int k : toques) ASSERT_TRUE(h.tap(Luz(k)));
    }
    // The board drawn from the lights' pictures.
    std::vector<int> Dibujado() const {
        std::vector<int> luces;
        for (int k = 0; k < kLucesTablero; ++k)
            luces.push_back(h.get<engine::Image>(Luz(k))->sprite == kEncendida ? 1 : 0);
        return luces;
    }

    // Declared before h because h is built from it; members are also destroyed in reverse order,
    // so it outlives h.
    AssetsDePrueba assets;
    Harness h{OpcionesCon(assets)};
    Laboratorio* juego = nullptr;
};

TEST_F(LaboratorioTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(engine::checkScene(h.app(), "Laboratorio"), std::vector<std::string>{});
}

// The lights are the board in row-major order; each passes its own index.
TEST_F(LaboratorioTest, LasLucesSonElTableroEnOrden) {
    // Loaded without starting a play, so no scramble has run and all 25 lights are still on.
    ASSERT_TRUE(h.load("Laboratorio"));
    juego = Controlador<Laboratorio>(h);
    ASSERT_EQ(juego->listaObjetosObj.size(), 25u);
    for (int k = 0; k < kLucesTablero; ++k) {
        EXPECT_EQ(juego->listaObjetosObj[static_cast<std::size_t>(k)].get(), h.node(Luz(k)));
        EXPECT_EQ(h.get<engine::Image>(Luz(k))->sprite, kEncendida);
    }
    EXPECT_EQ(juego->listalucesInt, std::vector<int>(25, 1));
}

TEST_F(LaboratorioTest, ElRevueltoDejaElTableroDibujadoYSuCopia) {
    // Mode 2, level 10 has divisor 5 and 6 touches in the level table, so a board is worth 13235 /
    // 5 = 2647 points.
    Empezar(2, 10);
    EXPECT_EQ(juego->numeroToquesAleatorios, 6);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 13235 / 5);
    EXPECT_TRUE(juego->jugando);
    EXPECT_TRUE(h.active("botonReiniciarPanel"));
    EXPECT_EQ(ToquesDelRegistro(h.app()).size(), 6u);
    EXPECT_EQ(Dibujado(), juego->listalucesInt);
    EXPECT_EQ(juego->copiaListalucesInt, juego->listalucesInt);
}

TEST_F(LaboratorioTest, UnToqueConmutaLaLuzYSusVecinas) {
    Empezar(1);
    const auto antes = juego->listalucesInt;
    // Light 6 is away from the edges, so five lights change. The expected board is built from the
    // state before the tap.
    const auto esperado = [&] {
        auto t = antes;
        ConmutarLuz(t, 6);
        return t;
    }();
    ASSERT_TRUE(h.tap(Luz(6)));
    EXPECT_EQ(juego->listalucesInt, esperado);
    EXPECT_EQ(Dibujado(), esperado);
}

// The reset button brings back the board as the scramble left it, not the lit board, and takes
// no points.
TEST_F(LaboratorioTest, ReiniciarVuelveAlTableroRevuelto) {
    Empezar(1, 12);
    const auto revuelto = juego->listalucesInt;
    ASSERT_TRUE(h.tap(Luz(0)));
    ASSERT_TRUE(h.tap(Luz(13)));
    // Makes sure the reset has something to undo: the two touches switch separate groups, 0, 1, 5
    // and 13, 12, 8, 14, 18.
    ASSERT_NE(juego->listalucesInt, revuelto);
    // A score above zero makes any deduction by the reset visible.
    juego->puntuacionInt = 700;
    ASSERT_TRUE(h.tap("botonReiniciarPanel"));
    EXPECT_EQ(juego->listalucesInt, revuelto);
    EXPECT_EQ(Dibujado(), revuelto);
    EXPECT_FALSE(TodasEncendidas(juego->listalucesInt));
    EXPECT_EQ(juego->puntuacionInt, 700);
}

// A solve scores once: taps in the second after it change nothing, the reset button is away,
// the clock stands still and the decorations play; then a new scrambled board comes.
TEST_F(LaboratorioTest, UnaResolucionPorTablero) {
    Empezar(1);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 334);
    EXPECT_EQ(h.text("puntuacionText"), "334");
    EXPECT_EQ(h.triggers("puntuacionText").back(), "SubirPuntuacion");
    for (const auto& [deco, trigger] : {std::pair{"decoTubo", "TuboEncendido"},
                                        {"decoMonitor", "MonitorFuncionando"},
                                        {"decoEngranaje1", "GirarEngranaje"},
                                        {"decoEngranaje2", "GirarEngranaje"},
                                        {"decoEngranaje3", "EngranajeRojo"},
                                        {"decoEngranaje4", "EngranajeRojo"}})
        EXPECT_EQ(h.triggers(deco), std::vector<std::string>{trigger}) << deco;
    EXPECT_FALSE(juego->jugando);
    EXPECT_FALSE(h.active("botonReiniciarPanel"));
    const float reloj = juego->time;
    const auto resuelto = juego->listalucesInt;
    h.press(Luz(12));
    h.press(Luz(12));
    h.press("botonReiniciarPanel");
    EXPECT_EQ(juego->listalucesInt, resuelto);
    EXPECT_EQ(juego->puntuacionInt, 334);
    // 0.9 s is still inside the one-second wait; the next 0.2 s brings the total to 1.1 s and the
    // new board.
    h.advance(0.9f);
    EXPECT_EQ(juego->time, reloj);
    h.advance(0.2f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_TRUE(h.active("botonReiniciarPanel"));
    EXPECT_FALSE(TodasEncendidas(juego->listalucesInt));
    EXPECT_EQ(Dibujado(), juego->listalucesInt);
    EXPECT_EQ(juego->puntuacionInt, 334);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 668);
}

// Paused in the second after a solve: the next board is dealt behind the pause panel but the
// clock waits for the resume.
TEST_F(LaboratorioTest, PausaTrasResolverNoSueltaElReloj) {
    Empezar(2);
    Resolver();
    ASSERT_TRUE(h.press("botonPausa"));
    const float reloj = juego->time;
    // Three seconds outlast the wait, so the new board is dealt while paused, yet jugando stays
    // false until the continue button.
    h.advance(3.f);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_FALSE(juego->jugando);
    EXPECT_FALSE(TodasEncendidas(juego->listalucesInt));
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->jugando);
    h.advance(0.5f);
    EXPECT_LT(juego->time, reloj);
}

// Two touches in a row never hit the same light, also from one board to the next; the first
// touch of a play is never light 0.
TEST_F(LaboratorioTest, ElRevueltoNoRepiteElToqueAnteriorEntreTableros) {
    Empezar(1, 30);
    for (int tablero = 0; tablero < 6; ++tablero) {
        Resolver();
        h.advance(1.1f);
    }
    const auto toques = ToquesDelRegistro(h.app());
    // The opening board plus one after each of six solves makes seven, with 8 touches each at
    // level 30: 56 in the log. The comparison below therefore also crosses boards, as with touches
    // 7 and 8.
    ASSERT_EQ(toques.size(), 7u * 8u);
    EXPECT_NE(toques.front(), 0);
    for (std::size_t i = 1; i < toques.size(); ++i) EXPECT_NE(toques[i], toques[i - 1]) << i;
    EXPECT_EQ(juego->luzRandomATocarOld, toques.back());
}

// After the end no tap switches a light or scores.
TEST_F(LaboratorioTest, NadaCambiaTrasElFinal) {
    Empezar(1);
    h.advance(61.f);
    ASSERT_TRUE(juego->acabado);
    const auto tablero = juego->listalucesInt;
    // The handlers are called directly, past the buttons, so the controller itself has to ignore
    // them after the end.
    juego->ObjetoClicado(engine::MethodArgs{h.node(Luz(3)), "3"});
    juego->BotonReiniciarPanel();
    EXPECT_EQ(juego->listalucesInt, tablero);
    EXPECT_EQ(juego->puntuacionInt, 0);
}

TEST_F(LaboratorioTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        int resueltos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            // Bounds the loop, so a play that never finishes fails instead of hanging.
            ASSERT_LT(vuelta, 2000) << "the play does not end";
            if (juego->jugando) {
                for (int k : Solucion(juego->listalucesInt)) {
                    if (!juego->jugando) break;  // the clock ran out meanwhile
                    ASSERT_TRUE(h.tap(Luz(k)));
                    h.frames(6);
                }
                // A solve also stops jugando, but without acabado. If the clock ran out halfway
                // through, both have changed and the board is not counted.
                if (!juego->jugando && !juego->acabado) ++resueltos;
            }
            h.frames(10);
        }
        EXPECT_GT(resueltos, 5);
        // Level 1 has the same table row in both modes, divisor 3 and 3 touches, so each board is
        // worth 334 in either.
        EXPECT_EQ(juego->puntuacionInt, resueltos * 334);
        ComprobarFinDelBot(h, "Laboratorio", modo, juego->puntuacionInt);
    }
}

}  // namespace
}  // namespace quivela::test
