/*
 * Checks the sequence-memory game in two layers: the rules on their own (level table, draw of a
 * round, judging of taps), then the whole scene driven through the harness. The fixture finds
 * buttons by the picture they show, and Repetir plays back the sequence the game itself holds, so
 * the scene tests work whatever was drawn. A scene test starts a round with Empezar, waits with
 * EsperarRespuesta, taps, then advances the clock. That order matters: taps count only in the
 * answer phase, and the outcome is settled by delayed calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/TodoEnOrden.hpp"
#include "Scripts/Juegos/TodoEnOrden/NivelesTodoEnOrden.hpp"
#include "Scripts/Juegos/TodoEnOrden/SecuenciaTodoEnOrden.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// ---- The round's rules ----

TEST(NivelesTodoEnOrden, FilasDeLaTabla) {
    // n is the length of the sequence and m how many different pictures it uses: the row {2, 3, 5,
    // 4, ...} expects five places filled from four pictures, so at least one repeats.
    struct Caso {
        int modo, nivel, n, m, filas;
        float fundido;
        int divisor;
    };
    // Levels 30 and 31 of mode 1 expect the same row, and mode 0 with level 0 expects the row of
    // level 1, so these inputs must still give a playable round.
    const Caso casos[] = {
        {1, 1, 4, 4, 1, 2.0f, 3},    {1, 14, 5, 5, 1, 2.0f, 4}, {1, 21, 6, 6, 2, 1.8f, 4},
        {1, 27, 7, 6, 2, 2.0f, 4},   {1, 30, 8, 7, 2, 2.0f, 5}, {1, 31, 8, 7, 2, 2.0f, 5},
        {2, 1, 4, 4, 1, 2.0f, 3},    {2, 3, 5, 4, 1, 2.0f, 4},  {2, 26, 10, 10, 2, 1.8f, 5},
        {2, 30, 12, 10, 2, 1.7f, 5}, {0, 0, 4, 4, 1, 2.0f, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.nivel);
        const NivelTodoEnOrden f = NivelDeTodoEnOrden(c.modo, c.nivel);
        EXPECT_EQ(f.secuencia, c.n);
        EXPECT_EQ(f.diferentes, c.m);
        EXPECT_EQ(f.filas, c.filas);
        // Compared exactly, with no tolerance: the level has to hold the very float written here,
        // such as 1.8f, and not a result that is merely close.
        EXPECT_EQ(f.fundido, c.fundido);
        EXPECT_EQ(f.divisor, c.divisor);
    }
}

// The chosen pictures are distinct, the sequence uses only them, every chosen one stands on a
// button and the distractors are never the round's own.
TEST(SecuenciaTodoEnOrden, SorteosDeLaRonda) {
    // The fixed seed makes each run draw the same rounds. All the cases share this generator, so
    // adding or moving a case changes the draws of those after it.
    engine::Random random(9);
    const std::vector<int> todas = TodasLasImagenes();
    struct Caso {
        int m, n, k;
    };
    // k is the number of buttons and cannot be below m, since each chosen picture needs one. The
    // cases leave 1, 0, 3 and 0 places for distractors.
    for (const Caso c : {Caso{4, 4, 5}, Caso{5, 8, 5}, Caso{7, 9, 10}, Caso{10, 12, 10}})
        for (int ronda = 0; ronda < 50; ++ronda) {
            std::vector<int> pool;
            const SorteoRonda r = SortearRonda(random, todas, pool, c.m, c.n, c.k);
            const std::set<int> elegidas(r.elegidas.begin(), r.elegidas.end());
            // The set drops repeats, so it reaches size m only if m different pictures were
            // chosen.
            ASSERT_EQ(elegidas.size(), std::size_t(c.m));
            ASSERT_EQ(r.secuencia.size(), std::size_t(c.n));
            for (int id : r.secuencia) EXPECT_TRUE(elegidas.count(id));
            ASSERT_EQ(r.botones.size(), std::size_t(c.k));
            EXPECT_EQ(std::set<int>(r.botones.begin(), r.botones.end()).size(), std::size_t(c.k));
            int distractores = 0;
            for (int id : r.botones) {
                EXPECT_GE(id, 1);
                EXPECT_LE(id, kImagenesSecuencia);
                if (!elegidas.count(id)) ++distractores;
            }
            // For {7, 9, 10} this is 10 - 7 = 3. As the buttons are already known to differ, the
            // other seven must be exactly the chosen pictures.
            EXPECT_EQ(distractores, c.k - c.m);
            for (int id : r.elegidas)
                EXPECT_NE(std::find(r.botones.begin(), r.botones.end(), id), r.botones.end());
        }
}

// The sequence 7, 7, 3 repeats a picture on purpose: a tap must be judged by its place, not by
// whether the picture occurs somewhere. In {7, 3} the 3 belongs to the sequence but comes where
// the second 7 is due, so it is a miss.
TEST(SecuenciaTodoEnOrden, JuicioDeLosToques) {
    using T = RespuestaSecuencia::Toque;
    struct Caso {
        std::vector<int> toques;
        std::vector<T> esperados;
    };
    const Caso casos[] = {
        {{7, 7, 3}, {T::Bien, T::Bien, T::Completa}},
        {{7, 3}, {T::Bien, T::Mal}},
        {{7, 7, 4}, {T::Bien, T::Bien, T::Mal}},  // wrong at the last place: a miss
        {{3, 7}, {T::Mal, T::Ignorado}},          // the first wrong tap closes the round
        {{7, 7, 3, 3}, {T::Bien, T::Bien, T::Completa, T::Ignorado}},
    };
    for (const Caso& c : casos) {
        RespuestaSecuencia r;
        // The ignored tap must not use up a place either: the first tap after Empezar is still
        // judged against the first 7.
        EXPECT_EQ(r.Tocar(7), T::Ignorado);  // not yet open
        r.Empezar({7, 7, 3});
        for (std::size_t i = 0; i < c.toques.size(); ++i)
            EXPECT_EQ(r.Tocar(c.toques[i]), c.esperados[i]) << i;
    }
}

// ---- The game ----

class TodoEnOrdenTest : public PruebaDeJuego<TodoEnOrden> {
protected:
    TodoEnOrdenTest() : PruebaDeJuego("TodoEnOrden") {}

    // Gathers the buttons of the rows that are active now, so the answer changes with the phase.
    // With both rows hidden it is empty, the two searches below return null and Repetir returns
    // false.
    std::vector<engine::Node*> BotonesVisibles() {
        std::vector<engine::Node*> v;
        for (const auto* fila :
             {&juego->contenedorBotonesRespuestas1, &juego->contenedorBotonesRespuestas2})
            if (*fila && (*fila)->activeInHierarchy())
                for (const auto& b : (*fila)->children()) v.push_back(b.get());
        return v;
    }
    // Looks at the picture a button shows, not at its position, because the draw decides where
    // each picture stands.
    engine::Node* BotonDe(int id) {
        for (engine::Node* b : BotonesVisibles())
            if (IdDeImagen(*ImagenHija(*b)) == id) return b;
        return nullptr;
    }
    // The picture found may well belong to the sequence; it only has to differ from the one due at
    // this place.
    engine::Node* BotonAjeno(int id) {
        for (engine::Node* b : BotonesVisibles())
            if (IdDeImagen(*ImagenHija(*b)) != id) return b;
        return nullptr;
    }
    // Both signs are needed: the title shows what the player sees, and jugando is the flag the
    // tests read to know that the round is open.
    bool EnRespuesta() { return h.active("tituloPulsaLosObj") && juego->jugando; }
    bool EsperarRespuesta(float maximo = 40.f) {
        // Counts the harness's time, not real time, and gives up after `maximo`, so a round that
        // never opens fails the test instead of hanging it.
        for (float t = 0; t < maximo && !EnRespuesta(); t += 0.1f) h.advance(0.1f, 0.05f);
        return EnRespuesta();
    }
    // Taps the round's sequence back; `fallarEn` taps a wrong picture at that place instead.
    bool Repetir(int fallarEn = -1) {
        // A copy, so that the loop walks one fixed sequence whatever the taps do to the game's own
        // list.
        const std::vector<int> secuencia = juego->listaImagenesAMemorizar;
        for (int i = 0; i < static_cast<int>(secuencia.size()); ++i) {
            const int id = secuencia[static_cast<std::size_t>(i)];
            // The default of -1 matches no place, so a plain Repetir() taps every picture
            // correctly.
            engine::Node* b = i == fallarEn ? BotonAjeno(id) : BotonDe(id);
            if (!b || !TocarCentro(h, *b)) return false;
            // Stops here because the wrong tap closes the round and hides the buttons; going on
            // would find none and report false.
            if (i == fallarEn) return true;
        }
        return true;
    }
    std::size_t PiezasEnLaTira() {
        return juego->contenedorObjMemorizaRespuestas->node().childCount();
    }
};

TEST_F(TodoEnOrdenTest, LaEscenaEstaCompleta) {
    // Comparing the whole list with an empty one makes a failure print each fault found in the
    // scene.
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// The show phase: one picture at a time, fading; no tap counts until the answer phase.
TEST_F(TodoEnOrdenTest, ToquesDuranteLaMuestraNoCuentan) {
    Empezar(1, 1);
    EXPECT_FALSE(juego->jugando);
    EXPECT_TRUE(h.active("tituloMemoriza"));
    EXPECT_FALSE(h.active("contenedorBotonesRespuestas1"));
    EXPECT_EQ(h.get<engine::Text>("numObjetivosText")->text(), "4");
    auto* imagen = h.get<engine::Image>("imagenMemoriza");
    EXPECT_EQ(imagen->spriteName(), std::to_string(juego->listaImagenesAMemorizar[0]));
    // The fade lasts 2 seconds at this level, so after one the alpha should be near 0.5; the
    // bounds leave room for frame steps.
    h.advance(1.f);
    EXPECT_GT(imagen->color.a, 0.3f);
    EXPECT_LT(imagen->color.a, 0.7f);
    // Calls the handler directly because the row is hidden: the game itself must refuse the tap,
    // not just keep the button out of reach.
    juego->ObjetoClicado(*juego->contenedorBotonesRespuestas1->child(0));
    EXPECT_EQ(PiezasEnLaTira(), 0u);
    EXPECT_EQ(juego->slotRespuestaActual, 0);
    ASSERT_TRUE(EsperarRespuesta());
    EXPECT_FALSE(h.active("contenedorObjMemorizaIniciales"));
    EXPECT_TRUE(h.active("contenedorObjMemorizaRespuestas"));
    EXPECT_FALSE(h.active("contenedorBotonesRespuestas2"));
    // Four pictures of the sequence and one distractor, all in the single row of this level.
    EXPECT_EQ(BotonesVisibles().size(), 5u);
}

// A perfect sequence pays once: later taps are ignored, the strip shows every tap with its
// mark and the next round starts on an empty strip.
TEST_F(TodoEnOrdenTest, SecuenciaPerfectaPagaUnaVez) {
    Empezar(2, 8);
    ASSERT_TRUE(EsperarRespuesta());
    const int n = juego->numeroObjetosAMemorizar;
    ASSERT_TRUE(Repetir());
    EXPECT_FALSE(juego->jugando);
    EXPECT_FALSE(h.active("contenedorBotonesRespuestas1"));
    juego->ObjetoClicado(*juego->contenedorBotonesRespuestas1->child(0));
    EXPECT_EQ(PiezasEnLaTira(), std::size_t(n));
    for (const auto& pieza : juego->contenedorObjMemorizaRespuestas->node().children())
        EXPECT_EQ(pieza->child(0)->get<engine::Image>()->sprite, "Imagenes/Juegos/COMUN/Acierto");
    // The result comes by a delayed call about a second after the last tap, so the points are read
    // only now.
    h.advance(1.1f);
    EXPECT_EQ(juego->puntuacionInt, juego->puntosGanadosPorAcierto);
    EXPECT_EQ(h.get<engine::Image>("imagenAciertoFallo1")->sprite, "Imagenes/Juegos/COMUN/Acierto");
    EXPECT_EQ(juego->contenedorObjMemorizaRespuestas->color, (engine::Color{0, 1, 0, 0.3f}));
    h.advance(1.f);
    EXPECT_EQ(juego->turnosJugados, 1);
    EXPECT_EQ(PiezasEnLaTira(), 0u);
    // Read again after the next round has begun: a second payment, from the extra tap or a late
    // call, would show here.
    EXPECT_EQ(juego->puntuacionInt, juego->puntosGanadosPorAcierto);
    EXPECT_TRUE(h.active("tituloMemoriza"));
}

// A wrong tap ends the round at once and takes no points, at any place, the last one too.
TEST_F(TodoEnOrdenTest, UnToqueMaloAcabaLaRonda) {
    // The first and the last place of a four-picture sequence.
    for (int lugar : {0, 3}) {
        SCOPED_TRACE(lugar);
        // Starts afresh for each place; the counts of 1 expected below, for the sound and the
        // rounds played, depend on it.
        Empezar(1, 1);
        ASSERT_TRUE(EsperarRespuesta());
        ASSERT_TRUE(Repetir(lugar));
        EXPECT_FALSE(juego->jugando);
        EXPECT_TRUE(juego->fallado);
        EXPECT_FALSE(h.active("contenedorBotonesRespuestas1"));
        EXPECT_EQ(h.get<engine::AudioSource>("respuestaIncorrecta")->playCount(), 1);
        h.advance(1.1f);
        EXPECT_EQ(juego->puntuacionInt, 0);
        EXPECT_EQ(h.get<engine::Image>("imagenAciertoFallo1")->sprite,
                  "Imagenes/Juegos/COMUN/Fallo");
        EXPECT_EQ(juego->contenedorObjMemorizaRespuestas->color, kRojoFallo);
        EXPECT_EQ(juego->turnosJugados, 1);
    }
}

// Pause holds the fade and the round's delayed calls; continuing resumes where they stood.
TEST_F(TodoEnOrdenTest, LaPausaCongelaLaMuestra) {
    Empezar(1, 1);
    // Stops partway through the fade, so that both a frozen alpha and a later drop can be told
    // apart.
    h.advance(0.5f);
    auto* imagen = h.get<engine::Image>("imagenMemoriza");
    const float alfa = imagen->color.a;
    h.press("botonPausa");
    EXPECT_EQ(h.app().time().timeScale, 0.f);
    h.advance(5.f);
    EXPECT_EQ(imagen->color.a, alfa);
    h.press("botonContinuarPausa");
    EXPECT_EQ(h.app().time().timeScale, 1.f);
    h.advance(0.5f);
    EXPECT_LT(imagen->color.a, alfa);

    ASSERT_TRUE(EsperarRespuesta());
    ASSERT_TRUE(Repetir());
    // The sequence is complete but its delayed result has not come yet. Five paused seconds are
    // far more than the 1.1 it needs, so any leak of time would count the round.
    h.press("botonPausa");
    h.advance(5.f);
    EXPECT_EQ(juego->turnosJugados, 0);
    h.press("botonContinuarPausa");
    h.advance(1.1f);
    EXPECT_EQ(juego->turnosJugados, 1);
}

TEST_F(TodoEnOrdenTest, CincoRondasFalladasDanCero) {
    Empezar(2, 1);
    for (int ronda = 0; ronda < 5; ++ronda) {
        ASSERT_TRUE(EsperarRespuesta());
        ASSERT_TRUE(Repetir(0));
        // Long enough to pass the result and reach the next round's show phase, or the final panel
        // after the fifth.
        h.advance(1.9f);
    }
    EXPECT_TRUE(juego->acabado);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_TRUE(h.active("panelFinal"));
}

// A bot repeats every sequence, in both modes, from the game list.
TEST_F(TodoEnOrdenTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionTodoEnOrden")->playCount(), 1);
        for (int ronda = 0; ronda < 5; ++ronda) {
            ASSERT_TRUE(EsperarRespuesta());
            ASSERT_TRUE(Repetir());
            h.advance(1.9f);
        }
        EXPECT_EQ(juego->puntuacionInt, 5 * juego->puntosGanadosPorAcierto);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
