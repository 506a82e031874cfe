#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "Scripts/Juegos/DeMenorAMayor.hpp"
#include "Scripts/Juegos/DeMenorAMayor/NivelesDeMenorAMayor.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// Every row of both modes, over many boards: the draw completes with the row's count, every
// group fits its range, and each list is distinct and ascending.
TEST(NivelesDeMenorAMayor, CadaFilaSacaGruposQueCabenEnSuRango) {
    engine::Random random(11);
    for (int modo : {1, 2})
        for (int nivel = 1; nivel <= 30; ++nivel) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << nivel);
            const NivelDeMenorAMayor fila = NivelDeDeMenorAMayor(modo, nivel);
            const RangoNumeros rango = RangoDeNumeros(fila.rango, fila.negativos);
            std::set<int> primerosTamanos;
            for (int tablero = 0; tablero < 300; ++tablero) {
                const auto grupos = SacarGruposDeNumeros(random, fila.numeros, fila.colores, rango);
                int total = 0;
                for (int g = 0; g < 4; ++g) {
                    const auto& lista = grupos[static_cast<std::size_t>(g)];
                    if (g >= fila.colores) {
                        ASSERT_TRUE(lista.empty());
                        continue;
                    }
                    ASSERT_GE(lista.size(), 1u);
                    ASSERT_TRUE(std::is_sorted(lista.begin(), lista.end()));
                    ASSERT_EQ(std::set<int>(lista.begin(), lista.end()).size(), lista.size());
                    ASSERT_GE(lista.front(), rango.minimo);
                    ASSERT_LT(lista.back(), rango.maximo);
                    total += static_cast<int>(lista.size());
                }
                ASSERT_EQ(total, fila.numeros);
                primerosTamanos.insert(static_cast<int>(grupos[0].size()));
            }
            // Relax 4: eleven numbers in two groups from nine values; g1 from 2 to 9 only.
            if (modo == 1 && nivel == 4) {
                EXPECT_EQ(primerosTamanos, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
            }
        }
}

TEST(NivelesDeMenorAMayor, Rangos) {
    struct Caso {
        int rango;
        bool negativos;
        int minimo, maximo;
    };
    const Caso casos[] = {{1, false, 1, 10},    {1, true, -20, 20}, {5, false, 1, 100},
                          {8, true, -300, 300}, {0, false, 1, 300}, {9, true, -300, 300}};
    for (const Caso& c : casos) {
        const RangoNumeros r = RangoDeNumeros(c.rango, c.negativos);
        EXPECT_EQ(r.minimo, c.minimo) << c.rango;
        EXPECT_EQ(r.maximo, c.maximo) << c.rango;
    }
}

// A mark right after its tap: its fade has taken its first step (one frame of 1/60 s).
void ExpectColor(engine::Color a, engine::Color b, float tolerancia = 0.1f) {
    EXPECT_NEAR(a.r, b.r, tolerancia);
    EXPECT_NEAR(a.g, b.g, tolerancia);
    EXPECT_NEAR(a.b, b.b, tolerancia);
    EXPECT_NEAR(a.a, b.a, tolerancia);
}

class DeMenorAMayorJuego : public ::testing::Test {
protected:
    DeMenorAMayorJuego() : h(OpcionesCon(assets_)) {}

    DeMenorAMayor& Empezar(int modo, int nivel) {
        h.store().setInt("DeMenorAMayorRecordRelax", 1);
        EXPECT_TRUE(AbrirYEmpezar(h, "DeMenorAMayor", modo, nivel));
        auto* d = Controlador<DeMenorAMayor>(h);
        EXPECT_TRUE(d && d->jugando);
        return *d;
    }
    // Cells showing a number, and the one that holds (group, value).
    static std::vector<engine::Node*> ConNumero(DeMenorAMayor& d) {
        std::vector<engine::Node*> celdas;
        for (const auto& c : d.listaHuecosPanelGrande)
            if (!TextoHijo(*c)->text().empty()) celdas.push_back(c.get());
        return celdas;
    }
    static engine::Node* Celda(DeMenorAMayor& d, int grupo, int valor) {
        for (engine::Node* c : ConNumero(d)) {
            const auto* n = d.NumeroDe(*c);
            if (n->grupo == grupo && n->valor == valor) return c;
        }
        return nullptr;
    }
    static engine::Node* Siguiente(DeMenorAMayor& d) {
        const auto& lista = d.ListaDelColor(d.colorActualEnJuego);
        return lista.empty() ? nullptr : Celda(d, d.colorActualEnJuego, lista.front());
    }

    AssetsDePrueba assets_;
    Harness h;
};

TEST_F(DeMenorAMayorJuego, ElTableroMuestraNNumerosEnElColorDeSuGrupo) {
    for (auto [modo, nivel] : {std::pair{1, 1}, {2, 23}, {1, 30}}) {
        SCOPED_TRACE(testing::Message() << modo << " " << nivel);
        auto& d = Empezar(modo, nivel);
        ASSERT_EQ(d.listaHuecosPanelGrande.size(), 30u);
        const auto celdas = ConNumero(d);
        EXPECT_EQ(static_cast<int>(celdas.size()), d.numeroObjetosPanel);
        for (const auto& c : d.listaHuecosPanelGrande) {
            const float giro = c->child(0)->rect().rotation;
            EXPECT_EQ(giro, std::floor(giro));
            EXPECT_GE(giro, -50.f);
            EXPECT_LE(giro, 49.f);
            EXPECT_EQ(c->get<engine::Image>()->color.a, 0.f);
        }
        for (engine::Node* c : celdas) {
            const auto* n = d.NumeroDe(*c);
            EXPECT_EQ(TextoHijo(*c)->text(), std::to_string(n->valor));
            EXPECT_EQ(TextoHijo(*c)->color, d.ColorDeId(n->grupo));
        }
        EXPECT_EQ(d.contenedorObjetoCentral->color, d.ColorDeId(d.colorActualEnJuego));
    }
}

TEST_F(DeMenorAMayorJuego, PuntosPorAcierto) {
    const std::tuple<int, int, int> casos[] = {{1, 1, 33}, {2, 1, 22}, {2, 15, 472}, {2, 16, 544}};
    for (auto [modo, nivel, puntos] : casos)
        EXPECT_EQ(Empezar(modo, nivel).puntosGanadosPorAcierto, puntos) << modo << " " << nivel;
}

// Relax 3: ten numbers in two groups from nine values, so some value is in both groups.
TEST_F(DeMenorAMayorJuego, TablaDeToques) {
    auto& d = Empezar(1, 3);
    const int otro = d.colorActualEnJuego == 1 ? 2 : 1;
    const auto& actual = d.ListaDelColor(d.colorActualEnJuego);
    int repetido = 0;  // a value of the current colour also shown in the other
    for (int v : d.ListaDelColor(otro))
        if (std::count(actual.begin(), actual.end(), v)) repetido = v;
    ASSERT_NE(repetido, 0);
    engine::Node* mismoValorOtroColor = Celda(d, otro, repetido);
    ASSERT_GT(actual.size(), 1u) << "the current colour needs a number that is not the smallest";
    engine::Node* noElMenor = Celda(d, d.colorActualEnJuego, actual[1]);
    engine::Node* vacia = nullptr;
    for (const auto& c : d.listaHuecosPanelGrande)
        if (TextoHijo(*c)->text().empty()) vacia = c.get();
    ASSERT_NE(vacia, nullptr);
    d.puntuacionInt = 500;
    const int p = d.puntosGanadosPorAcierto;  // 3184 div 32
    ASSERT_EQ(p, 99);

    struct Caso {
        const char* que;
        engine::Node* celda;
        int puntos;
        engine::Color tinte;
    };
    const engine::Color morado = engine::Color::from8(109, 0, 108);
    const Caso casos[] = {{"empty cell", vacia, 500, {1, 1, 1, 0}},
                          {"same value, other colour", mismoValorOtroColor, 467, morado},
                          {"not the smallest", noElMenor, 434, morado}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_NE(c.celda, nullptr);
        const std::string antes = TextoHijo(*c.celda)->text();
        ASSERT_TRUE(TocarCentro(h, *c.celda));
        EXPECT_EQ(d.puntuacionInt, c.puntos);
        ExpectColor(c.celda->get<engine::Image>()->color, c.tinte);
        EXPECT_EQ(TextoHijo(*c.celda)->text(), antes);  // a missed number stays
    }
    const int puntos = d.puntuacionInt;
    engine::Node* menor = Siguiente(d);
    const int valor = d.NumeroDe(*menor)->valor;
    ASSERT_TRUE(TocarCentro(h, *menor));
    EXPECT_EQ(d.puntuacionInt, puntos + p);
    EXPECT_TRUE(TextoHijo(*menor)->text().empty());
    EXPECT_NE(d.ListaDelColor(d.colorActualEnJuego).empty()
                  ? valor + 1
                  : d.ListaDelColor(d.colorActualEnJuego).front(),
              valor);
    // The marks fade out over 0.2 s.
    h.advance(0.25f);
    EXPECT_EQ(menor->get<engine::Image>()->color.a, 0.f);
    EXPECT_EQ(mismoValorOtroColor->get<engine::Image>()->color, (engine::Color{1, 0, 0, 0}));

    // Not playing: paused taps count nothing.
    d.BotonPause();
    engine::Node* siguiente = Siguiente(d);
    d.ObjetoClicado(*siguiente);
    EXPECT_EQ(d.puntuacionInt, puntos + p);
    EXPECT_FALSE(TextoHijo(*siguiente)->text().empty());
}

// Hits through a whole board and into the next: each hit takes the smallest of the current
// colour; the hit that empties a group turns the centre to a colour still on the board; the
// hit that empties the last group writes the next board before its green mark.
TEST_F(DeMenorAMayorJuego, UnTableroEnteroDeAciertosYElSiguiente) {
    for (auto [modo, nivel] : {std::pair{2, 30}, {1, 1}, {2, 20}}) {
        SCOPED_TRACE(testing::Message() << modo << " " << nivel);
        auto& d = Empezar(modo, nivel);
        std::set<int> colores;
        int anterior = std::numeric_limits<int>::min();
        for (int aciertos = 0; aciertos < d.numeroObjetosPanel; ++aciertos) {
            const int color = d.colorActualEnJuego;
            colores.insert(color);
            engine::Node* celda = Siguiente(d);
            ASSERT_NE(celda, nullptr);
            const int valor = d.NumeroDe(*celda)->valor;
            EXPECT_GT(valor, anterior);  // numeric order, signed boards too
            anterior = valor;
            ASSERT_TRUE(TocarCentro(h, *celda));
            if (d.ListaDelColor(color).empty() || d.colorActualEnJuego != color)
                anterior = std::numeric_limits<int>::min();
            if (aciertos + 1 < d.numeroObjetosPanel) {
                EXPECT_FALSE(d.ListaDelColor(d.colorActualEnJuego).empty());
                EXPECT_EQ(d.contenedorObjetoCentral->color, d.ColorDeId(d.colorActualEnJuego));
            } else {
                // The next board is written and the tapped cell still shows its green mark.
                EXPECT_EQ(static_cast<int>(ConNumero(d).size()), d.numeroObjetosPanel);
                ExpectColor(celda->get<engine::Image>()->color, engine::Color::from8(0, 128, 55));
            }
            h.frames(1);
        }
        EXPECT_EQ(static_cast<int>(colores.size()), d.numeroColores);
        EXPECT_EQ(d.puntuacionInt, d.numeroObjetosPanel * d.puntosGanadosPorAcierto);
    }
}

// From the game list, a bot taps the smallest number of the centre colour, a whole play in
// each mode, and leaves to the game list.
TEST_F(DeMenorAMayorJuego, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        h.store().setInt("DeMenorAMayorRecordRelax", 1);
        ASSERT_TRUE(AbrirYEmpezar(h, "DeMenorAMayor", modo, 1, true));
        auto* d = Controlador<DeMenorAMayor>(h);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionDeMenorAMayor")->playCount(), 1);
        int aciertos = 0;
        for (int vuelta = 0; !d->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            if (d->jugando) {
                engine::Node* celda = Siguiente(*d);
                ASSERT_NE(celda, nullptr);
                ASSERT_TRUE(TocarCentro(h, *celda));
                ++aciertos;
            }
            h.frames(12);
        }
        EXPECT_GT(aciertos, 46);
        EXPECT_EQ(d->puntuacionInt, aciertos * d->puntosGanadosPorAcierto);
        ComprobarFinDelBot(h, "DeMenorAMayor", modo, d->puntuacionInt);
    }
}

}  // namespace
}  // namespace quivela::test
