#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juegos/Descubreme.hpp"
#include "Scripts/Juegos/Descubreme/NivelesDescubreme.hpp"
#include "Scripts/Juegos/Descubreme/TableroDescubreme.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

enum : int { verde = 1, azul, naranja, lila, granate, azulClaro, magenta };

TEST(TableroDescubreme, MarcasDeCadaFila) {
    struct Caso {
        const char* que;
        std::vector<int> codigo, fila, marcas;
    };
    const Caso casos[] = {
        {"both near around an exact", {verde, verde, azul}, {azul, verde, verde}, {2, 1, 2}},
        {"the first takes the only copy",
         {naranja, verde, naranja},
         {verde, naranja, verde},
         {2, 2, 0}},
        {"exact first, the rest wrong", {verde, azul, lila}, {azul, azul, azul}, {0, 1, 0}},
        {"all exact", {lila, lila, lila}, {lila, lila, lila}, {1, 1, 1}},
        {"reversed", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {2, 2, 1, 2, 2}},
        {"pairs swapped", {1, 1, 2, 2}, {2, 2, 1, 1}, {2, 2, 2, 2}},
        {"exacts use the copies first", {1, 2, 2, 3}, {2, 2, 2, 2}, {0, 1, 1, 0}},
        {"repeats in both", {6, 6, 7, 6, 7}, {7, 6, 6, 6, 6}, {2, 1, 2, 1, 0}},
        {"none", {1, 1, 1}, {2, 3, 4}, {0, 0, 0}},
    };
    for (const Caso& c : casos) EXPECT_EQ(MarcasDeFila(c.codigo, c.fila), c.marcas) << c.que;
}

// Every code colour once, the rest other colours, at every code length and palette size of
// the level table.
TEST(TableroDescubreme, LaPaletaTieneCadaColorDelCodigoUnaVez) {
    engine::Random azar(9);
    for (const auto& [huecos, colores] :
         {std::pair{3, 5}, std::pair{4, 5}, std::pair{4, 6}, std::pair{5, 6}, std::pair{5, 7}}) {
        for (int vez = 0; vez < 200; ++vez) {
            const auto codigo = vez == 0 ? std::vector<int>(std::size_t(huecos), verde)
                                         : SortearCodigo(azar, huecos);
            ASSERT_EQ(codigo.size(), std::size_t(huecos));
            const auto paleta = ConstruirPaleta(azar, codigo, colores);
            ASSERT_EQ(paleta.size(), std::size_t(colores));
            ASSERT_EQ(std::set<int>(paleta.begin(), paleta.end()).size(), paleta.size());
            for (int id : codigo) {
                ASSERT_GE(id, 1);
                ASSERT_LE(id, kColoresDescubreme);
                ASSERT_NE(std::find(paleta.begin(), paleta.end(), id), paleta.end());
            }
        }
    }
}

TEST(NivelesDescubreme, FilasYPuntosDeAmbosModos) {
    struct Caso {
        int modo, nivel, huecos, colores, puntos;
    };
    const Caso casos[] = {
        {1, 1, 3, 5, 333},        {1, 2, 4, 5, 686},    {1, 5, 4, 6, 1879},
        {1, 7, 5, 6, 2802},       {1, 17, 5, 6, 9602},  {1, 18, 5, 7, 10555},
        {1, 22, 5, 7, 11283},     {1, 30, 5, 7, 16939}, {2, 1, 3, 5, 333},
        {2, 3, 4, 5, 796},        {2, 8, 5, 6, 2480},   {2, 9, 5, 7, 2881},
        {2, 11, 5, 7, 3010},      {2, 15, 5, 7, 3936},  {2, 25, 5, 7, 8247},
        {2, 30, 5, 7, 10587},     {1, 0, 5, 7, 1 / 6},  {1, 31, 5, 7, 91143 / 6},
        {2, 31, 5, 7, 91143 / 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const NivelDescubreme fila = NivelDeDescubreme(c.modo, c.nivel);
        EXPECT_EQ(fila.huecos, c.huecos);
        EXPECT_EQ(fila.colores, c.colores);
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, c.nivel, fila.divisor), c.puntos);
    }
}

class DescubremeTest : public PruebaDeJuego<Descubreme> {
protected:
    DescubremeTest() : PruebaDeJuego("Descubreme") {}

    // Attempt n (1 for the bottom row) and its pieces.
    static std::string Fila(int n) { return "fila" + std::to_string(n); }
    static std::string Hueco(int n, int i) {
        return Fila(n) + "/huecosFila/hueco" + std::to_string(i + 1);
    }
    static std::string Marca(int n, int i) {
        return Fila(n) + "/marcasFila/marca" + std::to_string(i + 1);
    }
    static std::string Boton(int n) { return Fila(n) + "/botonComprobar"; }
    std::string Paleta(int color) const {
        const auto& p = juego->listaColoresTablaInferior;
        const auto it = std::find(p.begin(), p.end(), color);
        return "colorPaleta" + std::to_string(it - p.begin() + 1);
    }
    void Pintar(int n, const std::vector<int>& colores) {
        for (std::size_t i = 0; i < colores.size(); ++i) {
            ASSERT_TRUE(h.tap(Paleta(colores[i])));
            ASSERT_TRUE(h.tap(Hueco(n, int(i))));
        }
    }
    void Probar(int n, const std::vector<int>& colores) {
        Pintar(n, colores);
        ASSERT_TRUE(h.tap(Boton(n)));
    }
    // A row that is the code with its first colour changed.
    std::vector<int> FilaErronea() const {
        auto fila = juego->listaColoresSolucion;
        for (int id : juego->listaColoresTablaInferior)
            if (id != fila[0]) {
                fila[0] = id;
                break;
            }
        return fila;
    }
    bool Pulsable(const std::string& nodo) const {
        const auto* b = h.get<engine::Button>(nodo);
        return b && b->interactable && h.active(nodo);
    }
    std::string SpriteMarca(int n, int i) const {
        return h.get<engine::Image>(Marca(n, i))->spriteName();
    }
    bool Tapada(int i) const { return h.active("tapaCodigo" + std::to_string(i + 1)); }
};

TEST_F(DescubremeTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// The whole board shows below the game bar on every screen from 3:4 to 9:19.5, at full size
// where it fits (the 9:16 reference and taller) and shrunk to fit on shorter screens.
TEST_F(DescubremeTest, ElTableroCabeEnCadaPantalla) {
    // The board shows whole below the bar, at full size (slots of 120 or more) or not.
    const auto comprobar = [](Harness& pantalla, bool completo) {
        engine::Node* tablero = pantalla.node("tableroDescubreme");
        // Its corners with its own scale (a world rect leaves that out).
        const engine::Vec2 t = tablero->size();
        const engine::Vec2 abajo = tablero->worldTransform().apply({-t.x / 2, -t.y / 2});
        const engine::Vec2 arriba = tablero->worldTransform().apply({t.x / 2, t.y / 2});
        const engine::Rect barra = pantalla.node("barraJuego")->worldRect();
        EXPECT_GE(abajo.y, 0.f);
        EXPECT_GE(abajo.x, 0.f);
        EXPECT_LE(arriba.y, barra.y);
        EXPECT_LE(arriba.x, 1080.f);
        EXPECT_EQ(tablero->worldScale().x == 1.f, completo);
        const engine::Vec2 hueco = pantalla.node(Hueco(1, 0))->size();
        if (completo) {
            EXPECT_GE(std::min(hueco.x, hueco.y) * tablero->worldScale().x, 120.f);
        }
    };
    struct Caso {
        int alto;
        bool completo;
    };
    const Caso casos[] = {{1440, false}, {1620, false}, {1920, true}, {2340, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alto);
        HarnessOptions o = OpcionesCon(assets);
        o.windowHeight = c.alto;
        Harness pantalla(o);
        ASSERT_TRUE(pantalla.load("Descubreme"));
        pantalla.frames(1);
        comprobar(pantalla, c.completo);
    }
    // A window resized while the scene runs lays the board out again.
    ASSERT_TRUE(h.load("Descubreme"));
    for (const Caso& c : {casos[0], casos[3], casos[1]}) {
        SCOPED_TRACE(testing::Message() << "resized to " << c.alto);
        h.app().setScreenSize({1080, float(c.alto)});
        h.frames(1);
        comprobar(h, c.completo);
    }
}

// Relax level 1: three slots a row, five palette colours, the code covered; the first row is
// current with its check button dimmed; a slot tap before any colour does nothing at all.
TEST_F(DescubremeTest, ElPrimerPuzleEmpiezaDelTableroLimpio) {
    Empezar(1);
    EXPECT_EQ(juego->numHexSolucion, 3);
    EXPECT_EQ(juego->listaColoresTablaInferior.size(), 5u);
    for (int i = 0; i < kHuecosFila; ++i) {
        EXPECT_EQ(h.active(Hueco(1, i)), i < 3) << i;
        EXPECT_EQ(h.active("codigo" + std::to_string(i + 1)), i < 3) << i;
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(h.active("colorPaleta" + std::to_string(k + 1)), k < 5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tapada(i));
    EXPECT_TRUE(h.active(Boton(1)));
    EXPECT_FALSE(Pulsable(Boton(1)));
    for (int n = 2; n <= kFilasIntento; ++n) {
        EXPECT_FALSE(h.active(Boton(n)));
        EXPECT_EQ(SpriteMarca(n, 0), "RellenoDescubreme");
    }
    EXPECT_EQ(h.text("tiempoText"), "01:40");

    const auto* sonido = h.get<engine::AudioSource>("seleccion1");
    const int sonidos = sonido->playCount();
    h.tap(Hueco(1, 0));
    EXPECT_EQ(juego->coloresFilas[0][0], 0);
    EXPECT_EQ(sonido->playCount(), sonidos);
}

// The check button can be pressed once every slot of the row is painted, and stays so while
// slots are repainted; painting one slot again and again counts it once. Only the current
// row takes paint.
TEST_F(DescubremeTest, ComprobarSoloConLaFilaLlena) {
    Empezar(1);
    const int c = juego->listaColoresTablaInferior[0], d = juego->listaColoresTablaInferior[1];
    ASSERT_TRUE(h.tap(Paleta(c)));
    for (int vez = 0; vez < 3; ++vez) ASSERT_TRUE(h.tap(Hueco(1, 0)));
    ASSERT_TRUE(h.tap(Hueco(1, 1)));
    EXPECT_FALSE(juego->botonComprobarActivado);
    EXPECT_FALSE(h.tap(Boton(1)));
    EXPECT_FALSE(h.tap(Hueco(2, 2)));
    EXPECT_EQ(juego->coloresFilas[1][2], 0);
    ASSERT_TRUE(h.tap(Hueco(1, 2)));
    EXPECT_TRUE(juego->botonComprobarActivado);
    EXPECT_TRUE(Pulsable(Boton(1)));
    ASSERT_TRUE(h.tap(Paleta(d)));
    ASSERT_TRUE(h.tap(Hueco(1, 1)));
    EXPECT_EQ(juego->coloresFilas[0][1], d);
    EXPECT_EQ(h.get<engine::Image>(Hueco(1, 1))->color.to8(), ColorDeId(d));
    EXPECT_TRUE(Pulsable(Boton(1)));
}

// A wrong row shows a mark per position and moves to the row above; the row before takes no
// more paint. The chosen colour stays chosen.
TEST_F(DescubremeTest, UnaFilaErroneaMarcaYSubeDeFila) {
    Empezar(2, 12);
    const auto fila = FilaErronea();
    Probar(1, fila);
    const auto marcas = MarcasDeFila(juego->listaColoresSolucion, fila);
    const char* sprites[] = {"FalloRombo", "AciertoRombo", "CasiRombo"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SpriteMarca(1, i), sprites[marcas[std::size_t(i)]]);
    EXPECT_EQ(juego->intentoNumeroLinea, 2);
    EXPECT_FALSE(h.active(Boton(1)));
    EXPECT_TRUE(h.active(Boton(2)));
    EXPECT_FALSE(h.tap(Hueco(1, 0)));
    EXPECT_NE(juego->colorSeleccionado, 0);
    ASSERT_TRUE(h.tap(Hueco(2, 0)));
    EXPECT_EQ(juego->coloresFilas[1][0], juego->colorSeleccionado);
    EXPECT_EQ(juego->puntuacionInt, 0);
}

// A solve reveals the code one position after another with the clock standing still; taps in
// the reveal change nothing; then the hit and a new code on the cleared board with no colour
// chosen.
TEST_F(DescubremeTest, ResolverRevelaYPuntua) {
    Empezar(1);
    Probar(1, FilaErronea());
    Probar(2, FilaErronea());
    const float reloj = juego->time;
    Probar(3, juego->listaColoresSolucion);
    EXPECT_FALSE(juego->jugando);
    const int elegido = juego->colorSeleccionado;
    h.tap(Paleta(juego->listaColoresTablaInferior.back()));
    EXPECT_EQ(juego->colorSeleccionado, elegido);
    h.advance(1.1f);  // 1 s, then a position every 0.25 s
    EXPECT_FALSE(Tapada(0));
    EXPECT_TRUE(Tapada(1));
    EXPECT_EQ(h.triggers("codigo1"), std::vector<std::string>{"AgrandarHex"});
    h.advance(0.55f);
    EXPECT_FALSE(Tapada(2));
    EXPECT_EQ(juego->puntuacionInt, 0);
    h.advance(0.3f);
    EXPECT_EQ(juego->puntuacionInt, 334);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "SubirPuntuacion");
    h.advance(0.7f);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_FALSE(juego->jugando);
    h.advance(0.3f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->intentoNumeroLinea, 1);
    EXPECT_EQ(juego->colorSeleccionado, 0);
    EXPECT_TRUE(Tapada(0));
    EXPECT_TRUE(h.active(Boton(1)));
    EXPECT_FALSE(h.active(Boton(4)));
    EXPECT_EQ(SpriteMarca(3, 0), "RellenoDescubreme");
    EXPECT_EQ(juego->coloresFilas[2][0], 0);
    h.advance(1.f);
    EXPECT_LT(juego->time, reloj);
}

// Desafio level 30: a solve adds 10587 + 1; the tenth failed row reveals the code and takes
// R(10587 x 3) = 31761.
TEST_F(DescubremeTest, ElDecimoFalloRevelaYResta) {
    Empezar(2, 30);
    Probar(1, juego->listaColoresSolucion);
    h.advance(3.5f);
    EXPECT_EQ(juego->puntuacionInt, 10588);
    juego->puntuacionInt = 50000;
    for (int n = 1; n <= 9; ++n) Probar(n, FilaErronea());
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->intentoNumeroLinea, 10);
    Probar(10, FilaErronea());
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->puntuacionInt, 50000);
    h.advance(2.5f);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Tapada(i));
    EXPECT_EQ(juego->puntuacionInt, 50000 - 31761);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "BajarPuntuacion");
    EXPECT_EQ(h.triggers("codigo1").size(), 1u);  // only the solve's reveal grows the code
    h.advance(1.f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->intentoNumeroLinea, 1);
}

// Paused in the middle of a reveal: the reveal waits behind the pause panel; resumed, the
// clock still stands until the next code.
TEST_F(DescubremeTest, PausaEnMitadDeUnRevelado) {
    Empezar(1);
    const float reloj = juego->time;
    Probar(1, juego->listaColoresSolucion);
    h.advance(1.1f);
    ASSERT_EQ(juego->posicionesReveladas, 1);
    ASSERT_TRUE(h.press("botonPausa"));
    h.advance(5.f);
    EXPECT_EQ(juego->posicionesReveladas, 1);
    EXPECT_EQ(juego->puntuacionInt, 0);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_FALSE(juego->jugando);
    h.advance(0.9f);
    EXPECT_EQ(juego->puntuacionInt, 334);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_FALSE(juego->jugando);
    h.advance(1.f);
    EXPECT_TRUE(juego->jugando);
}

// A bot that knows the code plays whole games, thinking 2 s over each row: solves, and a row
// that fails on purpose every third puzzle.
TEST_F(DescubremeTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        int resueltos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 3000) << "the play does not end";
            if (juego->jugando) {
                h.advance(2.f);
                if (!juego->jugando) continue;
                const int n = juego->intentoNumeroLinea;
                const bool fallar = resueltos % 3 == 2 && n == 1;
                Probar(n, fallar ? FilaErronea() : juego->listaColoresSolucion);
                if (!fallar) ++resueltos;
            }
            h.frames(12);
        }
        EXPECT_GT(resueltos, 5);
        EXPECT_EQ(juego->puntuacionInt % (juego->puntosGanadosPorAcierto + 1), 0);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
