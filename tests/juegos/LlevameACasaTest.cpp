#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Juegos/LlevameACasa.hpp"
#include "Scripts/Juegos/LlevameACasa/NivelesLlevameACasa.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// The refill schedule as one table: (mode, stored level, t, hit) -> difficulty refilled.
TEST(CalendarioLlevameACasa, TablaDeRecargas) {
    struct Caso {
        int modo, nivel, turno;
        bool acierto;
        std::optional<int> dificultad;
    };
    const std::optional<int> nada;
    const Caso casos[] = {
        // Desafio 13, hits: t = 3, 6, 9 step up; other multiples of 4 refill at L + 2.
        {2, 13, 3, true, 13},
        {2, 13, 4, true, 15},
        {2, 13, 5, true, nada},
        {2, 13, 6, true, 14},
        {2, 13, 7, true, nada},
        {2, 13, 8, true, 15},
        {2, 13, 9, true, 15},
        {2, 13, 12, true, 15},
        {2, 13, 1, true, nada},
        {2, 16, 9, true, 18},
        {2, 12, 4, true, 12},
        {2, 12, 8, true, 13},
        {2, 12, 12, true, 14},
        // Relax 8: hits by sixes, misses by fives.
        {1, 8, 5, true, nada},
        {1, 8, 6, true, 8},
        {1, 8, 12, true, 9},
        {1, 8, 5, false, 8},
        {1, 8, 6, false, nada},
        {1, 8, 10, false, 9},
        // Desafio 8 hits go by fives.
        {2, 8, 5, true, 8},
        {2, 8, 6, true, nada},
        // Relax 1 and 2: t = 10 at L, later multiples of 10 one above, hit or miss.
        {1, 1, 10, true, 1},
        {1, 1, 10, false, 1},
        {1, 1, 20, true, 2},
        {1, 1, 20, false, 2},
        {1, 1, 5, true, nada},
        {1, 2, 30, true, 3},
        // Misses at 13: steps at 3, 6, 9, then every answer from 10 on.
        {1, 13, 3, false, 13},
        {2, 13, 6, false, 14},
        {1, 13, 9, false, 15},
        {2, 13, 10, false, 15},
        {1, 13, 11, false, 15},
        {1, 13, 4, false, nada},
        // Even t only.
        {1, 24, 4, true, 24},
        {1, 24, 5, true, nada},
        {2, 17, 2, true, 17},
        {2, 24, 3, true, nada},
        {1, 21, 3, true, 21},
        {1, 21, 6, true, 22},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DificultadDeRecarga(c.modo, c.nivel, c.turno, c.acierto), c.dificultad)
            << "mode " << c.modo << " level " << c.nivel << " t " << c.turno
            << (c.acierto ? " hit" : " miss");

    for (int turno = 1; turno <= 60; ++turno)
        for (int nivel = 1; nivel <= 30; ++nivel)
            for (int modo : {1, 2}) {
                SCOPED_TRACE(testing::Message() << modo << " " << nivel << " t " << turno);
                // A miss at 14 and above refills at L, in either mode.
                if (nivel >= 14) {
                    EXPECT_EQ(DificultadDeRecarga(modo, nivel, turno, false), nivel);
                }
                // Relax 28 to 30 and Desafio 25 to 30 refill on every hit.
                if (nivel >= (modo == 1 ? 28 : 25)) {
                    EXPECT_EQ(DificultadDeRecarga(modo, nivel, turno, true), nivel);
                }
                // Never beyond L + 2, never outside 1 to 30.
                for (bool acierto : {true, false})
                    if (const auto d = DificultadDeRecarga(modo, nivel, turno, acierto)) {
                        EXPECT_GE(*d, nivel);
                        EXPECT_LE(*d, std::min(nivel + 2, 30));
                    }
            }
}

// The whole refill schedule, written as its rows: every mode, stored level, t from 1 to 64,
// after a hit and after a miss.
TEST(CalendarioLlevameACasa, CalendarioCompleto) {
    // One entry of a row: it refills at L + mas when t matches; the first that matches wins.
    struct Entrada {
        enum Tipo { Igual, Multiplo, Par, Cada, Desde } tipo;
        int a = 0, mas = 0;
    };
    using Fila = std::vector<Entrada>;
    auto igual = [](int a, int mas = 0) { return Entrada{Entrada::Igual, a, mas}; };
    auto multiplo = [](int m, int mas = 0) { return Entrada{Entrada::Multiplo, m, mas}; };
    auto desde = [](int a, int mas = 0) { return Entrada{Entrada::Desde, a, mas}; };
    const Entrada par{Entrada::Par}, cada{Entrada::Cada};
    const Fila pasos{igual(3), igual(6, 1), igual(9, 2), multiplo(4, 2)};
    struct Tramo {
        int desde, hasta;
        Fila relax, desafio;
    };
    const Tramo trasAcierto[] = {
        {1, 2, {igual(10), multiplo(10, 1)}, {igual(10), multiplo(10, 1)}},
        {3, 4, {igual(8), multiplo(8, 1)}, {igual(8), multiplo(8, 1)}},
        {5, 7, {igual(6), multiplo(6, 1)}, {igual(6), multiplo(6, 1)}},
        {8, 11, {igual(6), multiplo(6, 1)}, {igual(5), multiplo(5, 1)}},
        {12, 12, {igual(5), multiplo(5, 1)}, {igual(4), igual(8, 1), multiplo(4, 2)}},
        {13, 15, {igual(5), multiplo(5, 1)}, pasos},
        {16, 16, {igual(4), multiplo(4, 1)}, pasos},
        {17, 20, {igual(4), multiplo(4, 1)}, {par}},
        {21, 23, {igual(3), multiplo(3, 1)}, {par}},
        {24, 24, {par}, {par}},
        {25, 27, {par}, {cada}},
        {28, 30, {cada}, {cada}},
    };
    const Tramo trasFallo[] = {
        {1, 2, {igual(10), multiplo(10, 1)}, {}},
        {3, 4, {igual(8), multiplo(8, 1)}, {}},
        {5, 7, {igual(6), multiplo(6, 1)}, {}},
        {8, 11, {igual(5), multiplo(5, 1)}, {}},
        {12, 12, {igual(4), igual(8, 1), multiplo(4, 2)}, {}},
        {13, 13, {igual(3), igual(6, 1), igual(9, 2), desde(10, 2)}, {}},
        {14, 30, {cada}, {}},
    };
    auto esperada = [](const Fila& fila, int nivel, int t) -> std::optional<int> {
        for (const Entrada& e : fila) {
            const bool casa = e.tipo == Entrada::Igual      ? t == e.a
                              : e.tipo == Entrada::Multiplo ? t % e.a == 0
                              : e.tipo == Entrada::Par      ? t % 2 == 0
                              : e.tipo == Entrada::Desde    ? t >= e.a
                                                            : true;
            if (casa) return nivel + e.mas;
        }
        return std::nullopt;
    };
    auto tramo = [](std::span<const Tramo> tramos, int nivel) -> const Tramo& {
        return *std::find_if(tramos.begin(), tramos.end(),
                             [&](const Tramo& r) { return r.desde <= nivel && nivel <= r.hasta; });
    };
    for (int modo : {1, 2})
        for (int nivel = 1; nivel <= 30; ++nivel)
            for (int t = 1; t <= 64; ++t) {
                const Tramo& acierto = tramo(trasAcierto, nivel);
                EXPECT_EQ(DificultadDeRecarga(modo, nivel, t, true),
                          esperada(modo == 1 ? acierto.relax : acierto.desafio, nivel, t))
                    << "mode " << modo << " level " << nivel << " t " << t << " hit";
                EXPECT_EQ(DificultadDeRecarga(modo, nivel, t, false),
                          esperada(tramo(trasFallo, nivel).relax, nivel, t))
                    << "mode " << modo << " level " << nivel << " t " << t << " miss";
            }
}

// The farms' invariants: K ids per farm, 2K distinct ids in both, the both-farms list holds
// exactly them, N >= 2K + 1, the first K holders of each farm shown with their animal and the
// rest hidden, the central animal from the pool.
void ComprobarGranjas(const LlevameACasa& juego, int n, int k) {
    const GranjasLlevameACasa& g = juego.granjas;
    ASSERT_EQ(static_cast<int>(g.listaAnimalesTotalesInt.size()), n);
    ASSERT_GE(n, 2 * k + 1);
    ASSERT_EQ(static_cast<int>(g.listaAnimalesEnGranjaIzq.size()), k);
    ASSERT_EQ(static_cast<int>(g.listaAnimalesEnGranjaDch.size()), k);
    std::set<int> ambas(g.listaAnimalesEnGranjaIzq.begin(), g.listaAnimalesEnGranjaIzq.end());
    ambas.insert(g.listaAnimalesEnGranjaDch.begin(), g.listaAnimalesEnGranjaDch.end());
    ASSERT_EQ(static_cast<int>(ambas.size()), 2 * k);
    ASSERT_EQ(g.listaAnimalesAmbasGranjas.size(), ambas.size());
    ASSERT_EQ(std::set<int>(g.listaAnimalesAmbasGranjas.begin(), g.listaAnimalesAmbasGranjas.end()),
              ambas);
    ASSERT_GE(*ambas.begin(), 1);
    ASSERT_LE(*ambas.rbegin(), n);
    for (const auto& par : {std::pair{&g.huecosIzq, &g.listaAnimalesEnGranjaIzq},
                            std::pair{&g.huecosDch, &g.listaAnimalesEnGranjaDch}})
        for (int i = 0; i < GranjasLlevameACasa::kHuecos; ++i) {
            const engine::Node& hueco = *(*par.first)[static_cast<std::size_t>(i)];
            ASSERT_EQ(hueco.activeSelf(), i < k) << hueco.name();
            if (i < k) {
                ASSERT_EQ(
                    ImagenHija(hueco)->sprite,
                    GranjasLlevameACasa::RutaAnimal((*par.second)[static_cast<std::size_t>(i)]));
            }
        }
    ASSERT_GE(g.animalCentralInt, 1);
    ASSERT_LE(g.animalCentralInt, n);
    ASSERT_EQ(g.animalcentral->get<engine::Image>()->sprite,
              GranjasLlevameACasa::RutaAnimal(g.animalCentralInt));
}

class LlevameACasaTest : public PruebaDeJuego<LlevameACasa> {
protected:
    LlevameACasaTest() : PruebaDeJuego("LlevameACasa") {}

    std::string Boton(bool bien) { return BotonDeGranja(juego->granjas, bien); }
    // Answers through the button (hit testing), then lets one frame pass.
    void Responder(bool bien) {
        ASSERT_TRUE(h.tap(Boton(bien)));
        h.frames(1);
    }
    engine::Color Marco() { return h.get<engine::Image>("marcoAnimalCentral")->color; }
    bool BotonesVisibles() {
        return h.active("botonIzq") && h.active("botonDch") && h.active("botonAbajo");
    }
};

TEST_F(LlevameACasaTest, LaEscenaEstaCompleta) {
    ASSERT_TRUE(h.load("LlevameACasa"));
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
    for (const char* hueco : GranjasLlevameACasa::kNombresIzq) EXPECT_FALSE(h.active(hueco));
    for (const char* hueco : GranjasLlevameACasa::kNombresDch) EXPECT_FALSE(h.active(hueco));
}

// Relax 1: N 3, K 1, 41 points; one animal per farm, one in neither; no id excluded at first.
TEST_F(LlevameACasaTest, PrimerasGranjasDelNivel1) {
    Empezar(1, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 41);
    ComprobarGranjas(*juego, 3, 1);
    EXPECT_TRUE(BotonesVisibles());
    EXPECT_EQ(Marco(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(juego->granjas.animalCentralOld, juego->granjas.animalCentralInt);
}

// Each button against an animal of the left farm, of the right farm and of neither.
TEST_F(LlevameACasaTest, TablaDeRespuestas) {
    Empezar(2, 14);  // N 17, K 6
    GranjasLlevameACasa& g = juego->granjas;
    int ninguna = 0;
    for (int id : g.listaAnimalesTotalesInt)
        if (!std::count(g.listaAnimalesAmbasGranjas.begin(), g.listaAnimalesAmbasGranjas.end(), id))
            ninguna = id;
    struct Caso {
        int animal;
        RespuestaGranja respuesta;
        bool acierto;
    };
    const int izq = g.listaAnimalesEnGranjaIzq[2], dch = g.listaAnimalesEnGranjaDch[5];
    const Caso casos[] = {
        {izq, RespuestaGranja::Izquierda, true},    {izq, RespuestaGranja::Derecha, false},
        {izq, RespuestaGranja::Ninguna, false},     {dch, RespuestaGranja::Derecha, true},
        {dch, RespuestaGranja::Izquierda, false},   {dch, RespuestaGranja::Ninguna, false},
        {ninguna, RespuestaGranja::Ninguna, true},  {ninguna, RespuestaGranja::Izquierda, false},
        {ninguna, RespuestaGranja::Derecha, false},
    };
    for (const Caso& c : casos) {
        g.animalCentralInt = c.animal;
        EXPECT_EQ(g.EsAcierto(c.respuesta), c.acierto)
            << c.animal << " " << static_cast<int>(c.respuesta);
    }
    // Through the buttons: a hit scores and shows the next animal at once.
    g.animalCentralInt = ninguna;
    ASSERT_TRUE(h.tap("botonAbajo"));
    EXPECT_EQ(juego->puntuacionInt, juego->puntosGanadosPorAcierto);
    EXPECT_EQ(juego->turnosJugados, 1);
    EXPECT_NE(g.animalCentralInt, ninguna);
    EXPECT_TRUE(BotonesVisibles());
}

// A miss: red frame, hidden buttons, 0.4 s later the next animal, white frame, buttons again.
TEST_F(LlevameACasaTest, FalloOcultaLosBotones04Segundos) {
    Empezar(1, 5);  // p = 5638 div 24 = 234, a miss takes 234 div 3 = 78
    juego->puntuacionInt = 500;
    const int antes = juego->granjas.animalCentralInt;
    Responder(false);
    EXPECT_EQ(juego->puntuacionInt, 422);
    EXPECT_EQ(Marco(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(h.active("botonIzq") || h.active("botonDch") || h.active("botonAbajo"));
    EXPECT_EQ(juego->turnosJugados, 1);
    EXPECT_EQ(juego->granjas.animalCentralInt, antes);
    EXPECT_FALSE(h.press("botonIzq"));
    h.advance(0.35f);
    EXPECT_FALSE(BotonesVisibles());
    h.advance(0.1f);
    EXPECT_TRUE(BotonesVisibles());
    EXPECT_EQ(Marco(), (engine::Color{1, 1, 1, 1}));
    EXPECT_NE(juego->granjas.animalCentralInt, antes);
}

// A pause within the 0.4 s: the step still runs behind the pause panel; presses count only
// after continue.
TEST_F(LlevameACasaTest, PausaDuranteElFallo) {
    Empezar(1, 1);
    Responder(false);
    ASSERT_TRUE(h.press("botonPausa"));
    h.advance(0.5f);
    EXPECT_EQ(Marco(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(juego->turnosJugados, 1);
    juego->PulsaBotonAbajo();
    EXPECT_EQ(juego->turnosJugados, 1);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    Responder(true);
    EXPECT_EQ(juego->turnosJugados, 2);
}

// A miss in the last 0.4 s: the step runs after the end (new animal, white frame) but the
// buttons stay hidden and nothing scores.
TEST_F(LlevameACasaTest, FalloAlFinalNoVuelveAMostrarBotones) {
    Empezar(2, 14);  // every miss refills at 14
    juego->time = 0.2f;
    Responder(false);
    const int antes = juego->granjas.animalCentralInt;
    h.advance(0.3f);
    ASSERT_TRUE(juego->acabado);
    const int puntos = juego->puntuacionInt;
    h.advance(0.3f);
    EXPECT_NE(juego->granjas.animalCentralInt, antes);
    EXPECT_EQ(Marco(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(h.active("botonIzq") || h.active("botonDch") || h.active("botonAbajo"));
    ComprobarGranjas(*juego, 17, 6);
    juego->PulsaBotonIzquierdo();
    juego->PulsaBotonAbajo();
    EXPECT_EQ(juego->puntuacionInt, puntos);
    EXPECT_EQ(juego->turnosJugados, 1);
}

// Relax 1: 41 per hit, 35 from the refill at t = 10, 34 from t = 20 on (still N 3, K 1).
TEST_F(LlevameACasaTest, PuntosDeLasRecargasDelNivel1) {
    Empezar(1, 1);
    int esperado = 0;
    for (int t = 1; t <= 25; ++t) {
        const int p = juego->puntosGanadosPorAcierto;
        Responder(true);
        esperado += p;
        EXPECT_EQ(juego->puntosGanadosPorAcierto, t < 10 ? 41 : t < 20 ? 35 : 34) << t;
        ComprobarGranjas(*juego, 3, 1);
    }
    EXPECT_EQ(juego->puntuacionInt, esperado);
    EXPECT_EQ(esperado, 10 * 41 + 10 * 35 + 5 * 34);  // the hit at t = 10 still scores 41
}

// Desafio 13: 476 at the start; the hit at t = 4 refills at 15 (464, N 20, K 6), and a miss
// then takes R(464 x 1.7) = 789.
TEST_F(LlevameACasaTest, PuntosDeUnaRecargaDesafio13) {
    Empezar(2, 13);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 476);
    ComprobarGranjas(*juego, 13, 5);
    struct Paso {
        int n, k, p;
    };
    const Paso pasos[] = {{13, 5, 476}, {13, 5, 476}, {13, 5, 476}, {20, 6, 464}};
    for (const Paso& paso : pasos) {
        Responder(true);
        EXPECT_EQ(juego->puntosGanadosPorAcierto, paso.p);
        ComprobarGranjas(*juego, paso.n, paso.k);
    }
    juego->puntuacionInt = 5000;
    Responder(false);
    EXPECT_EQ(juego->puntuacionInt, 5000 - 789);
}

// Long plays at levels that refill often, and at one whose raised difficulty falls back
// (Desafio 13: 15 at t = 4, back to 14 at t = 6): after every answer the farms hold, and the
// central animal never repeats, also across a refill that shrinks the pool.
TEST_F(LlevameACasaTest, GranjasYAnimalCentralTrasCadaRecarga) {
    for (auto [modo, nivel] : {std::pair{1, 30}, {2, 13}, {2, 25}, {1, 13}}) {
        SCOPED_TRACE(testing::Message() << modo << " " << nivel);
        Empezar(modo, nivel);
        std::set<int> tamanos;
        int anterior = juego->granjas.animalCentralInt;
        for (int respuesta = 0; respuesta < 40 && juego->jugando; ++respuesta) {
            const bool bien = respuesta % 5 != 3;
            Responder(bien);
            if (!bien) h.advance(0.45f);
            const auto& g = juego->granjas;
            const int n = static_cast<int>(g.listaAnimalesTotalesInt.size());
            tamanos.insert(n);
            ComprobarGranjas(*juego, n, g.numeroAnimalesGranjaInicialIzqInt);
            EXPECT_EQ(g.numeroAnimalesGranjaInicialDchInt, g.numeroAnimalesGranjaInicialIzqInt);
            ASSERT_NE(g.animalCentralInt, anterior) << respuesta;
            anterior = g.animalCentralInt;
        }
        if (modo == 2 && nivel == 13) {
            EXPECT_EQ(tamanos, (std::set<int>{13, 17, 20}));
        }
    }
}

// From the game list, a bot answers every animal right, a whole play in each mode, and leaves
// to the game list.
TEST_F(LlevameACasaTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionLlevameACasa")->playCount(), 1);
        int aciertos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            if (juego->jugando) {
                Responder(true);
                ++aciertos;
            }
            h.frames(20);
        }
        EXPECT_GT(aciertos, 40);
        EXPECT_EQ(juego->turnosJugados, aciertos);
        EXPECT_FALSE(h.active("botonIzq"));
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
