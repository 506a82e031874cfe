#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juegos/EnElEspejo.hpp"
#include "Scripts/Juegos/EnElEspejo/NivelesEnElEspejo.hpp"
#include "Scripts/Juegos/EnElEspejo/TableroEnElEspejo.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

TEST(TableroEnElEspejo, ElCicloDeToques) {
    const std::vector<int> ciclo{7, 2, 15};
    struct Caso {
        int valor, siguiente;
    };
    const Caso casos[] = {{0, 7}, {7, 2}, {2, 15}, {15, 0}, {9, 7}};
    for (const Caso& c : casos) EXPECT_EQ(SiguienteEnCiclo(c.valor, ciclo), c.siguiente) << c.valor;
    EXPECT_EQ(SiguienteEnCiclo(0, {}), 0);
    // n taps reach every picture, the (n + 1)-th empties the slot again.
    int valor = 0;
    std::vector<int> vistos;
    for (int t = 0; t <= 3; ++t) vistos.push_back(valor = SiguienteEnCiclo(valor, ciclo));
    EXPECT_EQ(vistos, (std::vector<int>{7, 2, 15, 0}));
}

// Every picture on its own free slot; none of `libres` left over when they match in number.
TEST(TableroEnElEspejo, ElModeloColocaCadaImagenUnaVez) {
    engine::Random azar(5);
    for (int n = 3; n <= 7; ++n) {
        std::vector<int> libres(kHuecosEspejo);
        for (int k = 0; k < kHuecosEspejo; ++k) libres[std::size_t(k)] = k;
        std::vector<int> elegidos;
        for (int i = 0; i < n; ++i) elegidos.push_back(10 + i);
        const PanelEspejo modelo = ColocarModelo(azar, libres, elegidos);
        std::vector<int> puestos;
        for (int id : modelo)
            if (id) puestos.push_back(id);
        std::sort(puestos.begin(), puestos.end());
        EXPECT_EQ(puestos.size(), std::size_t(n));
        EXPECT_EQ(std::set<int>(puestos.begin(), puestos.end()).size(), std::size_t(n));
        EXPECT_EQ(libres.size(), std::size_t(kHuecosEspejo - n));
        EXPECT_TRUE(elegidos.empty());
    }
}

TEST(NivelesEnElEspejo, FilasDeAmbosModos) {
    struct Caso {
        int modo, nivel, divisor, imagenes;
    };
    const Caso casos[] = {{1, 1, 4, 3},  {1, 2, 4, 3},  {1, 3, 4, 4},  {1, 10, 4, 4}, {1, 11, 3, 5},
                          {1, 16, 4, 5}, {1, 18, 3, 6}, {1, 23, 4, 6}, {1, 29, 4, 7}, {1, 30, 4, 7},
                          {1, 0, 4, 3},  {2, 1, 3, 4},  {2, 2, 4, 4},  {2, 6, 5, 4},  {2, 11, 3, 5},
                          {2, 13, 4, 5}, {2, 17, 5, 5}, {2, 20, 3, 6}, {2, 24, 4, 6}, {2, 26, 5, 6},
                          {2, 27, 4, 7}, {2, 29, 4, 7}, {2, 30, 5, 7}, {2, 31, 5, 7}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const NivelEnElEspejo fila = NivelDeEnElEspejo(c.modo, c.nivel);
        EXPECT_EQ(fila.divisor, c.divisor);
        EXPECT_EQ(fila.imagenes, c.imagenes);
    }
}

class EnElEspejoTest : public PruebaDeJuego<EnElEspejo> {
protected:
    EnElEspejoTest() : PruebaDeJuego("EnElEspejo") {}

    static std::string Hueco(int i) { return "huecoAbajo" + std::to_string(i + 1); }
    // Taps on player slot i until it holds `id`.
    void Poner(int i, int id) {
        for (int t = 0;
             t <= kHuecosEspejo && juego->listaPosicionesEspejoAbajoInt[std::size_t(i)] != id; ++t)
            ASSERT_TRUE(h.tap(Hueco(i)));
        ASSERT_EQ(juego->listaPosicionesEspejoAbajoInt[std::size_t(i)], id);
    }
    // The player panel copied from the model, slot by slot; the last tap solves.
    void Resolver() {
        const PanelEspejo modelo = juego->listaPosicionesEspejoArribaInt;
        for (int i = 0; i < kHuecosEspejo; ++i)
            if (modelo[std::size_t(i)]) Poner(i, modelo[std::size_t(i)]);
    }
    PanelEspejo Mostrado(const std::string& prefijo) {
        return IdsMostrados<kHuecosEspejo>(h, prefijo);
    }
};

TEST_F(EnElEspejoTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// The player slots pass the indices 0 to 14 once each, and the slot passing k stands where
// model slot k is reflected across the line between the panels: same column, mirrored row.
TEST_F(EnElEspejoTest, ElEspejoEmparejaCadaHuecoConSuReflejo) {
    ASSERT_TRUE(h.load("EnElEspejo"));
    h.frames(1);
    engine::Node* arriba = h.node("contenedorObjetosArriba");
    engine::Node* abajo = h.node("contenedorObjetosAbajo");
    ASSERT_EQ(arriba->childCount(), std::size_t(kHuecosEspejo));
    ASSERT_EQ(abajo->childCount(), std::size_t(kHuecosEspejo));
    const float linea = h.node("lineaEspejo")->worldPosition().y;
    std::set<int> indices;
    for (const auto& hueco : abajo->children()) {
        const auto* boton = hueco->get<engine::Button>();
        ASSERT_NE(boton, nullptr);
        const int k = std::stoi(boton->actionArg);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, kHuecosEspejo);
        indices.insert(k);
        EXPECT_EQ(hueco->name(), Hueco(k));
        const engine::Vec2 p = hueco->worldPosition();
        const engine::Vec2 m = arriba->child(std::size_t(k))->worldPosition();
        EXPECT_NEAR(p.x, m.x, 0.5f) << k;
        EXPECT_NEAR(p.y - linea, linea - m.y, 0.5f) << k;
    }
    EXPECT_EQ(indices.size(), std::size_t(kHuecosEspejo));
}

TEST_F(EnElEspejoTest, CadaPuzleMuestraSuModelo) {
    for (const auto& [modo, imagenes, puntos] :
         {std::tuple{1, 3, 1000 / 4 + 1}, std::tuple{2, 4, 1000 / 3 + 1}}) {
        SCOPED_TRACE(modo);
        Empezar(modo);
        EXPECT_EQ(juego->puntosGanadosPorAcierto, puntos);
        const auto& modelo = juego->listaPosicionesEspejoArribaInt;
        EXPECT_EQ(std::count_if(modelo.begin(), modelo.end(), [](int id) { return id; }), imagenes);
        EXPECT_EQ(Mostrado("huecoArriba"), modelo);
        EXPECT_EQ(Mostrado("huecoAbajo"), PanelEspejo{});
        auto ciclo = juego->copiaListaObjetosEspejoArribaInt;
        std::vector<int> puestos;
        for (int id : modelo)
            if (id) puestos.push_back(id);
        std::sort(ciclo.begin(), ciclo.end());
        std::sort(puestos.begin(), puestos.end());
        EXPECT_EQ(ciclo, puestos);
    }
}

// A tap steps the slot through the cycle in draw order (not the model's order), with a sound;
// a picture under an empty partner blocks the solve until it is emptied again.
TEST_F(EnElEspejoTest, LosToquesSiguenElCicloYElHuecoSobranteBloquea) {
    Empezar(1);
    const auto ciclo = juego->copiaListaObjetosEspejoArribaInt;
    const auto* sonido = h.get<engine::AudioSource>("seleccion2");
    const int sonidos = sonido->playCount();
    int vacio = 0;
    while (juego->listaPosicionesEspejoArribaInt[std::size_t(vacio)]) ++vacio;
    for (int t = 0; t < 3; ++t) {
        ASSERT_TRUE(h.tap(Hueco(vacio)));
        EXPECT_EQ(juego->listaPosicionesEspejoAbajoInt[std::size_t(vacio)], ciclo[std::size_t(t)]);
        EXPECT_EQ(Mostrado("huecoAbajo")[std::size_t(vacio)], ciclo[std::size_t(t)]);
    }
    EXPECT_EQ(sonido->playCount(), sonidos + 3);
    Resolver();
    EXPECT_TRUE(juego->jugando) << "solved with a picture whose partner is empty";
    EXPECT_EQ(juego->puntuacionInt, 0);
    ASSERT_TRUE(h.tap(Hueco(vacio)));  // past the last picture: emptied, and solved
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->puntuacionInt, 251);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "SubirPuntuacion");
}

// After a solve: taps are ignored and the clock stands still for 0.5 s, then a new puzzle on
// cleared panels.
TEST_F(EnElEspejoTest, TrasResolverMedioSegundoQuietoYOtroPuzle) {
    Empezar(2);
    Resolver();
    ASSERT_EQ(juego->puntuacionInt, 334);
    const auto resuelto = juego->listaPosicionesEspejoAbajoInt;
    const float reloj = juego->time;
    ASSERT_TRUE(h.tap(Hueco(0)));
    EXPECT_EQ(juego->listaPosicionesEspejoAbajoInt, resuelto);
    h.advance(0.4f);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_FALSE(juego->jugando);
    h.advance(0.15f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->listaPosicionesEspejoAbajoInt, PanelEspejo{});
    EXPECT_EQ(Mostrado("huecoAbajo"), PanelEspejo{});
    EXPECT_EQ(Mostrado("huecoArriba"), juego->listaPosicionesEspejoArribaInt);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 2 * 334);
}

// A pause and resume inside the 0.5 s after a solve: the solved board takes no tap and scores
// no more; the next puzzle comes on time and the clock waits for it.
TEST_F(EnElEspejoTest, PausaYContinuarTrasResolver) {
    Empezar(1);
    Resolver();
    h.advance(0.1f);
    ASSERT_TRUE(h.press("botonPausa"));
    h.advance(0.1f);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_FALSE(juego->jugando);
    const float reloj = juego->time;
    for (int i = 0; i < kHuecosEspejo; ++i) h.tap(Hueco(i));
    EXPECT_EQ(juego->puntuacionInt, 251);
    h.advance(0.2f);
    EXPECT_EQ(juego->time, reloj);
    h.advance(0.15f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->listaPosicionesEspejoAbajoInt, PanelEspejo{});

    // Paused across the set-up: the clock runs only after the resume.
    Resolver();
    ASSERT_TRUE(h.press("botonPausa"));
    h.advance(1.f);
    EXPECT_FALSE(juego->jugando);
    const float pausado = juego->time;
    h.advance(1.f);
    EXPECT_EQ(juego->time, pausado);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->jugando);
    Resolver();
    EXPECT_EQ(juego->puntuacionInt, 3 * 251);
}

// Fallo is the miss penalty only: no control calls it, and it leaves the puzzle as it is.
TEST_F(EnElEspejoTest, FalloRestaSinTocarElPuzle) {
    Empezar(2, 5);  // 5638 div 4 + 1 = 1410 per solve; a miss takes R(1410 x 1.25) = 1762
    juego->puntuacionInt = 2000;
    const auto modelo = juego->listaPosicionesEspejoArribaInt;
    juego->Fallo();
    EXPECT_EQ(juego->puntuacionInt, 2000 - 1762);
    EXPECT_EQ(h.triggers("puntuacionText").back(), "BajarPuntuacion");
    EXPECT_EQ(juego->listaPosicionesEspejoArribaInt, modelo);
    EXPECT_TRUE(juego->jugando);
}

TEST_F(EnElEspejoTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        int resueltos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            if (juego->jugando) {
                const auto& modelo = juego->listaPosicionesEspejoArribaInt;
                const auto& jugador = juego->listaPosicionesEspejoAbajoInt;
                int i = 0;
                while (i < kHuecosEspejo && modelo[std::size_t(i)] == jugador[std::size_t(i)]) ++i;
                ASSERT_LT(i, kHuecosEspejo);
                ASSERT_TRUE(h.tap(Hueco(i)));
                if (!juego->jugando && !juego->acabado) ++resueltos;
            }
            h.frames(6);
        }
        EXPECT_GT(resueltos, 5);
        EXPECT_EQ(juego->puntuacionInt, resueltos * juego->puntosGanadosPorAcierto);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
