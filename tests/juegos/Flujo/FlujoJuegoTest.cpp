// The common game flow, through Encuentrame and through two small games made for the test.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Scripts/Juegos/Encuentrame.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// A game with a 10 s clock that only counts its hooks and exposes the flow's steps.
class JuegoPrueba : public ControladorJuego {
public:
    // The scene registry is given just a type and a name, so this constructor takes no arguments
    // and fixes the definition itself. The other constructor lets a derived game pass its own
    // definition and keep the same hooks.
    JuegoPrueba() : JuegoPrueba({.nombre = "JuegoPrueba", .reloj = 10.f}) {}
    explicit JuegoPrueba(DefinicionJuego d) : ControladorJuego(std::move(d)) {}
    void RellenarJuegoInicial(int) override {
        ++rellenos;
        // The tests lean on this value: in Relax at level 1 it comes to 100 points a hit, and in a
        // mode other than Relax or Desafío, where the level is 0, it comes to 0.
        puntosGanadosPorAcierto = PuntosDelNivel(10);
    }
    // Copies the flag at the moment the flow calls this hook, so a test can check that play had
    // already stopped before the game's own end step ran.
    void AlAcabarPartida() override { jugandoAlAcabar = jugando; }
    // What a game's own routines do one frame later.
    engine::Routine AcabarTransicionAlSiguienteFotograma() {
        // Resumes among the next frame's routines, before the clock steps in that same frame.
        // ElRelojPasaTrasLasRutinasDelFotograma depends on that order.
        co_await engine::NextFrame{};
        AcabarTransicion();
    }
    engine::Routine AcertarAlSiguienteFotograma() {
        co_await engine::NextFrame{};
        SumarPuntosAcierto();
    }
    // A game's own step that waits on play time.
    engine::Routine EsperarUnSegundoDeJuego() {
        // Counts play time, not frame time, so the counter below goes up only after a full second
        // of unpaused play.
        co_await EsperaJuego(1.f);
        ++esperasAcabadas;
    }
    int rellenos = 0;
    int esperasAcabadas = 0;
    // Starts true so that a later false proves two things at once: the end hook ran, and play was
    // already stopped when it did.
    bool jugandoAlAcabar = true;
};

// No clock, a bonus point per hit, misses cost nothing and pause stops time.
class JuegoPruebaSinReloj : public JuegoPrueba {
public:
    // Designated initialisers must follow the order in which DefinicionJuego declares its fields.
    // With the bonus, a hit at Relax level 1 scores 100 + 1 = 101.
    JuegoPruebaSinReloj()
        : JuegoPrueba({.nombre = "JuegoPruebaSinReloj",
                       .reloj = std::nullopt,
                       .bonusAcierto = 1,
                       .fallo = PoliticaFallo::SinPuntos,
                       .pausa = PoliticaPausa::TiempoEscalaCero}) {}
};

// Builds the smallest scene the flow can run in. The controller text must equal the name given to
// the registry, fondoJuego is there because pausing changes its alpha, and the include brings the
// shared panels that the tests look up by name.
std::string EscenaDe(const char* controlador) {
    return std::string(R"({"controller": ")") + controlador +
           R"(", "nodes": [{"name": "fondoJuego", "stretch": true, "image": {}},
                            {"include": "comun/PanelesJuego"}]})";
}

class FlujoJuego : public ::testing::Test {
protected:
    // The harness takes its folder from assets_, so assets_ must be declared before h: members are
    // built in declaration order and destroyed in reverse, which keeps the folder alive as long as
    // the harness. Both controllers are registered here, before a test loads a scene that names
    // them.
    FlujoJuego()
        : assets_({{"JuegoPrueba", EscenaDe("JuegoPrueba")},
                   {"JuegoPruebaSinReloj", EscenaDe("JuegoPruebaSinReloj")}}),
          h(OpcionesCon(assets_)) {
        h.app().registry().add<JuegoPrueba>("JuegoPrueba");
        h.app().registry().add<JuegoPruebaSinReloj>("JuegoPruebaSinReloj");
    }
    // A player who has played before, in Relax.
    void Veterano(const std::string& juego = "Encuentrame") {
        h.store().setInt("Dificultad", 1);
        // One record other than 0 is enough to skip the how-to-play panel. The value 10 is also
        // low enough for the scores used below to beat it, and it is the old record that the final
        // panel shows when a save is refused.
        h.store().setInt(juego + "RecordRelax", 10);
    }
    // Needs a loaded game scene, since the pointer is dereferenced unchecked. A reference kept
    // from here belongs to that scene's controller, so ask again after a load, a restart or an
    // exit.
    ControladorJuego& C() { return *Controlador(h); }
    // Calls a method of the controller within a frame, as a button or a delayed call would.
    void Llamar(const char* metodo) {
        C().Invoke(metodo, 0.f);
        h.frames(1);
    }
    // Ends the play on the next frame by the clock.
    void AcabarPorReloj() {
        // 0.04 s lies under the 0.05 s at which the clock counts as run out, so play ends without
        // waiting out the real time. A failed ASSERT leaves just this helper, and the calling test
        // carries on.
        C().time = 0.04f;
        h.frames(2);
        ASSERT_TRUE(C().acabado);
    }

    AssetsDePrueba assets_;
    Harness h;
};

TEST_F(FlujoJuego, LaEscenaDeEncuentrameEstaCompleta) {
    ASSERT_TRUE(h.load("Encuentrame"));
    // Problems met while loading are logged rather than thrown, so the log is searched for errors
    // and the text of each one is printed on failure.
    for (const auto& linea : h.app().log().lines())
        EXPECT_NE(linea.level, engine::LogLevel::Error) << linea.text;
    EXPECT_TRUE(h.active("panelInicio"));
    for (const char* oculto : {"panelComoJugar", "countDownInicial", "panelJuego", "panelPausa",
                               "panelFinal", "panelNivelMaestro"})
        EXPECT_FALSE(h.active(oculto)) << oculto;
}

// The start card says which mode is played, with its picture, as the home screen does (a
// mode stored out of range shows there as Desafío too).
TEST_F(FlujoJuego, ElPanelDeInicioDiceElModo) {
    struct Caso {
        int modo;
        const char* texto;
        const char* imagen;
    } casos[] = {{1, "Modo Relax", "Imagenes/medalla"},
                 {2, "Modo Desafío", "Imagenes/trofeo"},
                 {7, "Modo Desafío", "Imagenes/trofeo"}};
    for (const Caso& c : casos) {
        h.store().setInt("Dificultad", c.modo);
        ASSERT_TRUE(h.load("Encuentrame"));
        EXPECT_TRUE(h.active("modoInicio")) << c.modo;
        EXPECT_EQ(h.text("textoModoInicio"), c.texto) << c.modo;
        EXPECT_EQ(h.get<engine::Image>("imagenModoInicio")->sprite, c.imagen) << c.modo;
    }
}

TEST_F(FlujoJuego, LaListaDeJuegosAbreEncuentrame) {
    ASSERT_TRUE(h.load("TodosLosJuegos"));
    ASSERT_TRUE(h.press("botonEncuentrame"));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "Encuentrame");
    EXPECT_NE(Controlador<Encuentrame>(h), nullptr);
}

TEST_F(FlujoJuego, ComoJugarSoloMientrasAmbosRecordsSon0) {
    struct Caso {
        int modo, recordRelax, recordDesafio;
        bool comoJugar;
    } casos[] = {{1, 0, 0, true}, {2, 0, 0, true}, {1, 0, 5, false}, {2, 5, 0, false}};
    // The last two rows cross the modes: a Relax play with a record only in Desafío, and the
    // reverse. A record in either mode marks the player as experienced, whichever mode is played
    // now.
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.modo << " " << c.recordRelax << " " << c.recordDesafio);
        h.store().setInt("Dificultad", c.modo);
        h.store().setInt("EncuentrameRecordRelax", c.recordRelax);
        h.store().setInt("EncuentrameRecordDesafio", c.recordDesafio);
        ASSERT_TRUE(h.load("Encuentrame"));
        EXPECT_TRUE(h.press("botonJugar"));
        EXPECT_EQ(h.active("panelComoJugar"), c.comoJugar);
        EXPECT_EQ(h.active("countDownInicial"), !c.comoJugar);
        EXPECT_FALSE(h.active("panelInicio"));
    }
}

TEST_F(FlujoJuego, ComoJugarSoloAntesDeJugarYJugarUnaVez) {
    ASSERT_TRUE(h.load("Encuentrame"));
    auto& e = *Controlador<Encuentrame>(h);
    h.press("botonJugar");
    ASSERT_TRUE(h.active("panelComoJugar"));
    h.press("botonJugarComoJugar");
    // During the countdown and in play the how-to-play steps do nothing.
    e.BotonComoJugar();
    e.JugarDesdePanelComoJugar();
    e.EmpezarMarchaAtras();
    EXPECT_FALSE(h.active("panelComoJugar"));
    h.advance(3.5f);
    ASSERT_TRUE(e.jugando);
    e.BotonComoJugar();
    e.JugarDesdePanelComoJugar();
    e.Jugar();
    h.advance(4.f);
    EXPECT_FALSE(h.active("panelComoJugar"));
    // One board holds 24 cards. The count after the repeated start calls and 4 more seconds shows
    // that they neither dealt a second board nor cleared the first.
    EXPECT_EQ(e.cartas.contenedorObjetosJuego->childCount(), 24u);
}

TEST_F(FlujoJuego, CuentaAtrasDe345Segundos) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    auto& e = *Controlador<Encuentrame>(h);
    h.press("botonJugar");
    EXPECT_EQ(h.text("textoCuentaAtras"), "3");
    h.advance(1.2f);
    EXPECT_EQ(h.text("textoCuentaAtras"), "2");
    // The advances add up: 1.2 s shows 2, and 2.35 s shows 1.
    h.advance(1.15f);
    EXPECT_EQ(h.text("textoCuentaAtras"), "1");
    h.advance(1.05f);  // 3.40 s
    EXPECT_FALSE(e.jugando);
    EXPECT_EQ(e.time, 60.f);
    EXPECT_EQ(e.cartas.contenedorObjetosJuego->childCount(), 0u);
    // Brings the total to 3.46 s. Play starts between 3.40 and 3.46 s, which is why the 3.5 s in
    // EmpezarJuego is enough to be in play with almost nothing gone from the clock.
    h.advance(0.06f);
    EXPECT_TRUE(e.jugando);
    EXPECT_EQ(h.get<engine::AudioSource>("countdown")->playCount(), 1);
    EXPECT_FALSE(h.active("countDownInicial"));
    EXPECT_TRUE(h.active("panelJuego"));
    EXPECT_EQ(e.cartas.contenedorObjetosJuego->childCount(), 24u);
}

TEST_F(FlujoJuego, RelojTerminaUnaVezAlFotogramaSiguiente) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    auto& c = C();
    std::vector<std::string> etiquetas;
    int fotogramaBajo = -1, fotogramaFin = -1;
    // The upper bound stops the loop if the play never ends; the ASSERT and EXPECT after it then
    // fail instead of the test hanging.
    for (int f = 0; f < 4000 && fotogramaFin < 0; ++f) {
        h.frames(1);
        // Stores a label only when it differs from the last one, so the list holds the sequence
        // the player sees and not one entry per frame.
        if (etiquetas.empty() || etiquetas.back() != h.text("tiempoText"))
            etiquetas.push_back(h.text("tiempoText"));
        // Notes the first frame that leaves the clock under 0.05 s. The end must come exactly one
        // frame later, neither in the same frame nor after a longer wait.
        if (fotogramaBajo < 0 && c.time < 0.05f) fotogramaBajo = f;
        if (c.acabado) fotogramaFin = f;
    }
    ASSERT_GE(fotogramaBajo, 0);
    EXPECT_EQ(fotogramaFin, fotogramaBajo + 1);
    // 01:00, then 00:59 down to 00:01 while playing, and 00:00 once the clock has run out.
    ASSERT_EQ(etiquetas.size(), 61u);
    EXPECT_EQ(etiquetas.front(), "01:00");
    // Entry i shows 60 - i seconds: entry 1 is 00:59, entry 59 is 00:01 and entry 60 is 00:00,
    // which makes the 61 labels.
    EXPECT_EQ(etiquetas[1], "00:59");
    EXPECT_EQ(etiquetas[59], "00:01");
    EXPECT_EQ(etiquetas.back(), "00:00");
    h.advance(5.f);
    // The settlement adds one to this counter. It still reads 1 five seconds after the end, so the
    // play was settled once and not again on later frames.
    EXPECT_EQ(h.store().getInt("NumeroRateo", 0), 1);
}

TEST_F(FlujoJuego, RelojMuestra0SoloBajoCeroYNuncaNegativo) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    auto& c = C();
    // 0.06 s is still above the 0.05 s limit, so the next frame counts as play. Its long 0.3 s
    // step takes the clock to about -0.24 s, and the end follows one frame later.
    c.time = 0.06f;
    h.frames(1, 0.3f);
    EXPECT_LT(c.time, 0.f);
    EXPECT_EQ(h.text("tiempoText"), "00:00");
    c.DisplayTime(-7.f);
    EXPECT_EQ(h.text("tiempoText"), "00:00");
    h.frames(1);
    EXPECT_TRUE(c.acabado);
}

TEST_F(FlujoJuego, AvisoDe5SegundosUnaVezTambienSinSonido) {
    // With the sound off the warning is still marked as played: switching the sound on later
    // in the play does not play it.
    for (int sonido : {1, 0}) {
        SCOPED_TRACE(sonido);
        Veterano();
        h.store().setInt("SonidoActivado", sonido);
        ASSERT_TRUE(h.load("Encuentrame"));
        EmpezarJuego(h);
        auto& c = C();
        // The clock reads about 5.05 s after the first advance, so no warning yet, and about 4.9 s
        // after the second, so it is due.
        c.time = 5.1f;
        h.advance(0.05f);
        EXPECT_FALSE(c.cuentaAtras5SegActiva);
        h.advance(0.15f);
        EXPECT_TRUE(c.cuentaAtras5SegActiva);
        h.store().setInt("SonidoActivado", 1);
        h.advance(3.f);
        // The loop value doubles as the expected count: 1 when the sound was on at the five-second
        // mark, 0 when it was off then, even though it has been on for the last 3 s.
        EXPECT_EQ(h.get<engine::AudioSource>("cuentaAtras5Seg")->playCount(), sonido);
    }
}

// The clock steps after the frame's routines: a transition that ends in a routine lets the
// clock run in that frame, and a routine's hit on the frame the clock ends the play counts.
TEST_F(FlujoJuego, ElRelojPasaTrasLasRutinasDelFotograma) {
    Veterano("JuegoPrueba");
    ASSERT_TRUE(h.load("JuegoPrueba"));
    EmpezarJuego(h);
    auto& j = *Controlador<JuegoPrueba>(h);
    j.EmpezarTransicion();
    j.StartRoutine(j.AcabarTransicionAlSiguienteFotograma());
    // The transition is still open here, so the clock is held. The routine closes it early in the
    // next frame, and the clock then loses that frame's whole 0.1 s.
    const float t = j.time;
    h.frames(1, 0.1f);
    EXPECT_TRUE(j.jugando);
    EXPECT_FLOAT_EQ(j.time, t - 0.1f);

    // The clock has run out for the coming frame, but the routine's hit lands first. Its 100
    // points reach the score and replace the stored record of 10.
    j.time = 0.04f;
    j.StartRoutine(j.AcertarAlSiguienteFotograma());
    h.frames(1);
    ASSERT_TRUE(j.acabado);
    EXPECT_EQ(j.puntuacionInt, 100);
    EXPECT_EQ(h.store().getInt("JuegoPruebaRecordRelax", 0), 100);
}

TEST_F(FlujoJuego, PausaSostieneElRelojPeroNoLosEfectos) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    auto& e = *Controlador<Encuentrame>(h);
    engine::Node* central = CartaCentral(e);
    ASSERT_NE(central, nullptr);
    // Starts the hit's effects, which take a while. Pausing straight afterwards leaves them
    // pending, so the checks below can tell effects that keep running from a clock that stands
    // still.
    ASSERT_TRUE(h.app().pressButton(*central));
    e.BotonPause();
    EXPECT_FALSE(e.jugando);
    EXPECT_EQ(e.Estado(), EstadoJuego::EnPausa);
    EXPECT_TRUE(h.active("panelPausa"));
    EXPECT_EQ(h.get<engine::Image>("fondoJuego")->color.a, 0.5f);
    const float t = e.time;
    const std::string etiqueta = h.text("tiempoText");
    h.advance(2.f);
    EXPECT_EQ(e.time, t);
    EXPECT_EQ(h.text("tiempoText"), etiqueta);
    EXPECT_TRUE(central->child(0)->get<engine::Image>()->sprite.empty());  // emptied meanwhile
    EXPECT_EQ(e.cartas.listaObjetosElegidos.size(), 23u);
    e.ContinuarDesdePause();
    EXPECT_TRUE(e.jugando);
    EXPECT_EQ(h.get<engine::Image>("fondoJuego")->color.a, 1.f);
    h.advance(1.f);
    EXPECT_LT(e.time, t);
}

// A game's own step ends the play behind the pause panel (by a delayed call by name, as a game
// ends after its last round): the pause closes, so only the final panel shows, with time
// running again.
TEST_F(FlujoJuego, FinBajoElPanelDePausaCierraLaPausa) {
    for (const char* juego : {"JuegoPrueba", "JuegoPruebaSinReloj"}) {
        SCOPED_TRACE(juego);
        Veterano(juego);
        ASSERT_TRUE(h.load(juego));
        EmpezarJuego(h);
        auto& j = C();
        // Scheduled before the pause, so it falls due behind the panel. In the game with a clock,
        // pause just clears the playing flag and the call runs on time; in the other, time scale 0
        // holds it back.
        j.Invoke("AcabarJuego", 0.7f);
        j.BotonPause();
        if (std::string(juego) == "JuegoPruebaSinReloj") {
            h.advance(2.f);
            ASSERT_FALSE(j.acabado);         // time scale 0: the call waits
            h.app().time().timeScale = 1.f;  // as a step the pause does not hold would run
        }
        h.advance(1.f);
        ASSERT_TRUE(j.acabado);
        EXPECT_EQ(j.Estado(), EstadoJuego::Acabado);
        EXPECT_FALSE(h.active("panelPausa"));
        EXPECT_TRUE(h.active("panelFinal"));
        EXPECT_EQ(h.get<engine::Image>("fondoJuego")->color.a, 1.f);
        EXPECT_EQ(h.app().time().timeScale, 1.f);
        j.ContinuarDesdePause();  // a late press of the hidden panel's button does nothing
        EXPECT_TRUE(h.active("panelFinal"));
        EXPECT_FALSE(j.jugando);
    }
}

// Waits on play time stand still while paused, also where pause only clears the flag.
TEST_F(FlujoJuego, EsperaDeJuegoSeDetieneEnPausa) {
    Veterano("JuegoPrueba");
    ASSERT_TRUE(h.load("JuegoPrueba"));
    EmpezarJuego(h);
    auto& j = *Controlador<JuegoPrueba>(h);
    j.StartRoutine(j.EsperarUnSegundoDeJuego());
    h.advance(0.5f);
    j.BotonPause();
    EXPECT_EQ(j.TiempoDeJuego(), 0.f);
    h.advance(3.f);
    EXPECT_EQ(j.esperasAcabadas, 0);
    j.ContinuarDesdePause();
    // Play time adds up to 0.5 + 0.4 = 0.9 s here, just short of the second, and to 1.1 s after
    // the next advance. The 3 s spent in pause count for nothing.
    h.advance(0.4f);
    EXPECT_EQ(j.esperasAcabadas, 0);
    h.advance(0.2f);
    EXPECT_EQ(j.esperasAcabadas, 1);
}

TEST_F(FlujoJuego, ReiniciarYSalirNoGuardanNada) {
    struct Caso {
        const char* accion;
        bool desdePausa;
        const char* escena;
    } casos[] = {{"ReiniciarDesdePause", true, "Encuentrame"},
                 {"SalirDesdePause", true, "TodosLosJuegos"},
                 {"Salir", false, "TodosLosJuegos"},
                 {"BotonAtrasInicio", false, "TodosLosJuegos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        Veterano();
        h.store().setInt("Monedas", 35);
        ASSERT_TRUE(h.load("Encuentrame"));
        // The whole store is compared, not a few chosen keys. A score of 5000 would bring a new
        // record and a higher level if the play were settled, so a stray save shows up as a
        // difference.
        const auto antes = Foto(h.store());
        // The back button belongs to the start panel, so that case leaves before play begins; the
        // others need a running play to abandon.
        if (std::string(c.accion) != "BotonAtrasInicio") {
            EmpezarJuego(h);
            C().puntuacionInt = 5000;
            h.advance(10.f);
            if (c.desdePausa) C().BotonPause();
        }
        Llamar(c.accion);
        EXPECT_EQ(h.sceneName(), c.escena);
        EXPECT_EQ(Foto(h.store()), antes);
        if (std::string(c.escena) == "Encuentrame") {
            // The restart loaded the scene afresh, so C() now returns a new controller with its
            // score and clock at their starting values.
            EXPECT_EQ(C().puntuacionInt, 0);
            EXPECT_EQ(C().time, 60.f);
            EXPECT_TRUE(h.active("panelInicio"));
        }
    }
}

TEST_F(FlujoJuego, SalidasSegunElEntrenamiento) {
    struct Caso {
        int entrenando, ultimo;
        // Exit from the start or how-to-play panel, which depends on Entrenando alone.
        const char* dosVias;
        // Exit after a finished play. UltimoJuegoEntrenamiento is looked at first: in the last row
        // it leads to the result scene although Entrenando is 0.
        const char* tresVias;
    } casos[] = {
        {0, 0, "TodosLosJuegos", "TodosLosJuegos"},
        {1, 0, "EntrenamientoDiario", "EntrenamientoDiario"},
        {1, 1, "EntrenamientoDiario", "ResultadoEntrenamiento"},
        {0, 1, "TodosLosJuegos", "ResultadoEntrenamiento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entrenando << c.ultimo);
        Veterano();
        h.store().setInt("Entrenando", c.entrenando);
        h.store().setInt("UltimoJuegoEntrenamiento", c.ultimo);
        ASSERT_TRUE(h.load("Encuentrame"));
        ASSERT_TRUE(h.press("botonAtrasInicio"));
        h.frames(1);
        EXPECT_EQ(h.sceneName(), c.dosVias);
        ASSERT_TRUE(h.load("Encuentrame"));
        ASSERT_TRUE(h.press("botonComoJugar"));
        ASSERT_TRUE(h.tap("botonSalirComoJugar"));  // Salir
        h.frames(1);
        EXPECT_EQ(h.sceneName(), c.dosVias);
        ASSERT_TRUE(h.load("Encuentrame"));
        EmpezarJuego(h);
        AcabarPorReloj();
        ASSERT_TRUE(h.press("botonContinuarFinal"));
        h.frames(1);
        EXPECT_EQ(h.sceneName(), c.tresVias);
    }
}

TEST_F(FlujoJuego, NivelMaestroTrasJugarDesdeElNivel29) {
    for (const char* boton : {"botonReiniciarFinal", "botonContinuarFinal"}) {
        SCOPED_TRACE(boton);
        Veterano();
        h.store().setInt("NivelJuegoRelaxEncuentrame", 29);
        ASSERT_TRUE(h.load("Encuentrame"));
        EmpezarJuego(h);
        // Enough to rise from level 29 to 30, as the stored level shows. Set directly because
        // playing up to such a score would take far too long.
        C().puntuacionInt = 78626;
        AcabarPorReloj();
        EXPECT_EQ(h.store().getInt("NivelJuegoRelaxEncuentrame", 0), 30);
        ASSERT_TRUE(h.press(boton));
        h.frames(1);
        EXPECT_EQ(h.sceneName(), "Encuentrame");
        EXPECT_FALSE(h.active("panelFinal"));
        EXPECT_TRUE(h.active("panelNivelMaestro"));
        // Set after the master panel has opened: its continue button reads the store when pressed,
        // so the new value already decides the exit.
        h.store().setInt("Entrenando", 1);
        ASSERT_TRUE(h.press("botonContinuarMaestro"));
        h.frames(1);
        EXPECT_EQ(h.sceneName(), "EntrenamientoDiario");
        // The store outlives the scene, so the flag is cleared before the second button's turn.
        h.store().setInt("Entrenando", 0);
    }
    // Any other play: the same buttons restart or leave at once.
    Veterano();
    // One level lower and with a higher score than before, yet no master panel: what opens it is
    // reaching level 30 in this play, not the number of points.
    h.store().setInt("NivelJuegoRelaxEncuentrame", 28);
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    C().puntuacionInt = 90000;
    AcabarPorReloj();
    ASSERT_TRUE(h.press("botonReiniciarFinal"));
    h.frames(1);
    EXPECT_TRUE(h.active("panelInicio"));
    EXPECT_FALSE(h.active("panelNivelMaestro"));
}

TEST_F(FlujoJuego, PanelFinalBarraYSubidaDeNivel) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    C().puntuacionInt = 1000;  // exactly T[2]
    AcabarPorReloj();
    EXPECT_TRUE(h.active("panelFinal"));
    EXPECT_EQ(h.triggers("panelFinal"), std::vector<std::string>{"SubirPanelFinal"});
    EXPECT_EQ(h.triggers("panelJuego"), std::vector<std::string>{"SubirPanelJuego"});
    EXPECT_EQ(h.text("puntuacionPanelFinal"), "1000");
    // The new level is already settled, but the panel still shows the old one; it changes to 2
    // only when the bar is full.
    EXPECT_EQ(h.text("rangoActualPanelFinal"), "1");
    EXPECT_EQ(h.text("recordPanelFinalText"), "1000");
    EXPECT_TRUE(h.active("imagenRecordPanelFinal"));
    EXPECT_FALSE(h.active("monedasPanelFinal"));
    EXPECT_FALSE(h.active("ImagenMonedas"));
    auto* barra = h.get<engine::Image>("imagenBarraRellenadoraPanelFinal");
    // The bar waits about 2 s before it moves: empty at 1.9 s, partly filled at 2.9 s, full with
    // the level-up notice at 4.4 s. These margins must be revisited if the animation's timing
    // changes.
    h.advance(1.9f);
    EXPECT_EQ(barra->fillAmount(), 0.f);
    h.advance(1.f);
    EXPECT_EQ(h.text("totalExperienciaBarraFinal"), "1000");
    EXPECT_GT(barra->fillAmount(), 0.3f);
    EXPECT_LT(barra->fillAmount(), 0.7f);
    EXPECT_FALSE(h.active("subidaNivelConseguidaPanelFinal"));
    h.advance(1.5f);
    EXPECT_EQ(barra->fillAmount(), 1.f);
    EXPECT_TRUE(h.active("subidaNivelConseguidaPanelFinal"));
    EXPECT_FALSE(h.active("totalExperienciaBarraFinal"));
    EXPECT_EQ(h.text("rangoActualPanelFinal"), "2");
    EXPECT_FALSE(h.active("Medalla"));
}

// A settlement the store refuses (another program holds the file locked): the final panel
// claims no record, level or coins that were not stored, and the failure is logged.
TEST_F(FlujoJuego, PanelFinalSinGuardarMuestraLoQueHay) {
#ifdef __EMSCRIPTEN__
    // The page's store has no WAL, so the other program's lock stops its reads too (and no
    // other program reaches the page's file).
    GTEST_SKIP() << "a store without WAL cannot be read under another program's lock";
#endif
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    C().puntuacionInt = 1000;  // a new record and T[2]
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(h.storePath().c_str(), &otro), SQLITE_OK);
    // Holds the write lock on a second connection. With WAL the game can still read its values
    // while its own writes are refused, which is the state the final panel has to cope with.
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    AcabarPorReloj();
    // The lock is needed only while the play is settled. Releasing it now lets the checks below
    // use the store normally.
    sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    EXPECT_TRUE(h.active("panelFinal"));
    EXPECT_EQ(h.text("puntuacionPanelFinal"), "1000");
    EXPECT_EQ(h.text("recordPanelFinalText"), "10");
    EXPECT_FALSE(h.active("imagenRecordPanelFinal"));
    EXPECT_EQ(h.store().getInt("NivelJuegoRelaxEncuentrame", 1), 1);
    EXPECT_TRUE(h.app().log().contains("was not stored"));
    h.advance(5.f);
    // The score did reach the threshold, so the bar fills completely, but the notice stays hidden
    // and the level stays at 1 because the rise was not stored.
    EXPECT_EQ(h.get<engine::Image>("imagenBarraRellenadoraPanelFinal")->fillAmount(), 1.f);
    EXPECT_FALSE(h.active("subidaNivelConseguidaPanelFinal"));
    EXPECT_EQ(h.text("rangoActualPanelFinal"), "1");
}

TEST_F(FlujoJuego, BarraBajoElUmbralYMedallaEnElNivel30) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    C().puntuacionInt = 500;
    AcabarPorReloj();
    h.advance(5.f);
    auto* barra = h.get<engine::Image>("imagenBarraRellenadoraPanelFinal");
    // The threshold for level 2 is 1000, so 500 points fill half the bar; the tolerance allows for
    // the animation's last step.
    EXPECT_NEAR(barra->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(h.active("subidaNivelConseguidaPanelFinal"));
    EXPECT_EQ(h.text("rangoActualPanelFinal"), "1");

    h.store().setInt("NivelJuegoRelaxEncuentrame", 30);
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    C().puntuacionInt = 84696;
    AcabarPorReloj();
    EXPECT_TRUE(h.active("Medalla"));
    EXPECT_FALSE(h.active("barraExperiencia"));
    // At the top level there is nothing to fill: the medal takes the bar's place and the delayed
    // call that would animate it is not even scheduled.
    EXPECT_FALSE(C().IsInvoking("SubirBarraEmpezarCoroutine"));
    EXPECT_EQ(h.store().getInt("NivelJuegoRelaxEncuentrame", 0), 30);
}

TEST_F(FlujoJuego, TrasElFinNingunToqueNiRutinaCambiaNada) {
    Veterano();
    ASSERT_TRUE(h.load("Encuentrame"));
    EmpezarJuego(h);
    auto& e = *Controlador<Encuentrame>(h);
    e.time = 0.1f;
    ASSERT_TRUE(h.app().pressButton(*CartaCentral(e)));  // its step is still pending at the end
    // Five steps of 0.05 s make 0.25 s, more than the 0.1 s left on the clock, so the play ends
    // while the card's step is still waiting.
    h.frames(5, 0.05f);
    ASSERT_TRUE(e.acabado);
    const int puntos = e.puntuacionInt;
    const auto foto = Foto(h.store());
    h.advance(1.f);
    for (const auto& carta : e.cartas.contenedorObjetosJuego->children())
        h.app().pressButton(*carta);
    e.SumarPuntosAcierto();  // what a late routine of a game would do
    e.AcabarJuego();
    h.advance(3.f);
    EXPECT_EQ(e.puntuacionInt, puntos);
    EXPECT_EQ(Foto(h.store()), foto);
    EXPECT_EQ(h.store().getInt("NumeroRateo", 0), 1);
}

TEST_F(FlujoJuego, FinDeTransicionNoReanudaEnPausaNiTrasElFin) {
    Veterano("JuegoPrueba");
    ASSERT_TRUE(h.load("JuegoPrueba"));
    EmpezarJuego(h);
    auto& j = *Controlador<JuegoPrueba>(h);
    ASSERT_EQ(j.rellenos, 1);
    EXPECT_EQ(j.puntosGanadosPorAcierto, 100);
    j.EmpezarTransicion();
    EXPECT_EQ(j.Estado(), EstadoJuego::EnTransicion);
    EXPECT_FALSE(j.jugando);
    const float t = j.time;
    h.advance(1.f);
    EXPECT_EQ(j.time, t);  // a transition holds the clock
    j.BotonPause();
    // The transition ends under the pause and must not restart play by itself. Its hold is
    // released all the same, so continuing from the pause goes straight back to playing.
    j.AcabarTransicion();
    EXPECT_EQ(j.Estado(), EstadoJuego::EnPausa);
    EXPECT_FALSE(j.jugando);
    h.advance(1.f);
    EXPECT_EQ(j.time, t);
    j.ContinuarDesdePause();
    EXPECT_TRUE(j.jugando);
    // Overlapping transitions: play runs again when the last one ends.
    j.EmpezarTransicion();
    // Transitions are counted, not flagged: two starts need two ends, and the first end leaves
    // play stopped.
    j.EmpezarTransicion();
    j.AcabarTransicion();
    EXPECT_FALSE(j.jugando);
    j.AcabarTransicion();
    EXPECT_TRUE(j.jugando);
    // Paused during a transition, resumed before it ends: still held by the transition.
    j.EmpezarTransicion();
    j.BotonPause();
    j.ContinuarDesdePause();
    EXPECT_EQ(j.Estado(), EstadoJuego::EnTransicion);
    j.AcabarTransicion();
    // The end of a transition after the end of play.
    j.EmpezarTransicion();
    j.AcabarJuego();
    EXPECT_FALSE(j.jugandoAlAcabar);
    j.AcabarTransicion();
    EXPECT_FALSE(j.jugando);
    EXPECT_EQ(j.Estado(), EstadoJuego::Acabado);
    j.BotonPause();
    EXPECT_FALSE(h.active("panelPausa"));
}

TEST_F(FlujoJuego, PuntosDeAciertoYFalloSegunElJuego) {
    Veterano("JuegoPruebaSinReloj");
    ASSERT_TRUE(h.load("JuegoPruebaSinReloj"));
    EmpezarJuego(h);
    // The cast to the base test class works for the game without a clock too, because it derives
    // from JuegoPrueba.
    auto& j = *Controlador<JuegoPrueba>(h);
    j.SumarPuntosAcierto();
    EXPECT_EQ(j.puntuacionInt, 101);
    EXPECT_EQ(h.text("puntuacionText"), "101");
    j.RestarPuntosFallo();
    EXPECT_EQ(j.puntuacionInt, 101);
    // Just the hit's animation is recorded. A miss that costs nothing leaves both the score and
    // its label alone.
    EXPECT_EQ(h.triggers("puntuacionText"), std::vector<std::string>{"SubirPuntuacion"});
    // No clock: time never ends this play.
    h.advance(100.f, 0.25f);
    EXPECT_FALSE(j.acabado);
}

TEST_F(FlujoJuego, FalloDelEsquemaRecortaA0ConDosSacudidas) {
    Veterano("JuegoPrueba");
    ASSERT_TRUE(h.load("JuegoPrueba"));
    EmpezarJuego(h);
    auto& j = *Controlador<JuegoPrueba>(h);
    j.puntuacionInt = 20;  // Relax level 1: a miss takes 100 div 3 = 33
    // 20 - 33 would be -13, so the score stops at 0. This single miss also fires the label's shake
    // twice.
    j.RestarPuntosFallo();
    EXPECT_EQ(j.puntuacionInt, 0);
    EXPECT_EQ(h.text("puntuacionText"), "0");
    EXPECT_EQ(h.triggers("puntuacionText"),
              (std::vector<std::string>{"BajarPuntuacion", "BajarPuntuacion"}));
}

TEST_F(FlujoJuego, OtroModoJuegaANivel0YSoloGuardaMonedasYContador) {
    h.store().setInt("Dificultad", 3);
    h.store().setInt("JuegoPruebaRecordRelax", 10);
    ASSERT_TRUE(h.load("JuegoPrueba"));
    auto& j = *Controlador<JuegoPrueba>(h);
    EXPECT_EQ(j.nivelJuego, 0);
    EXPECT_EQ(h.text("numeroNivel"), "0");
    EmpezarJuego(h);
    EXPECT_EQ(j.puntosGanadosPorAcierto, 0);
    // With 0 points per hit a miss takes nothing either, so the 40 points stay and the label gets
    // no animation.
    j.puntuacionInt = 40;
    j.RestarPuntosFallo();
    EXPECT_EQ(j.puntuacionInt, 40);
    EXPECT_TRUE(h.triggers("puntuacionText").empty());
    const auto antes = Foto(h.store());
    AcabarPorReloj();
    auto despues = Foto(h.store());
    EXPECT_EQ(despues["NumeroRateo"], 1);
    EXPECT_EQ(despues["Monedas"], 1);
    // The two expected changes are removed and the rest must match exactly, so a record or level
    // written for this mode under an unexpected key would also fail the test.
    despues.erase("NumeroRateo");
    despues.erase("Monedas");
    EXPECT_EQ(despues, antes);
}

TEST_F(FlujoJuego, SinEntradaDeCatalogoSeOmitenLosKVTYSeAnota) {
    Veterano("JuegoPrueba");
    ASSERT_TRUE(h.load("JuegoPrueba"));
    EmpezarJuego(h);
    Controlador(h)->puntuacionInt = 500;
    AcabarPorReloj();
    EXPECT_TRUE(h.app().log().contains("no catalogue entry"));
    EXPECT_EQ(h.store().getInt("JuegoPruebaRecordRelax", 0), 500);
    // rfind with position 0 tests the prefix alone: it gives 0 for a key that starts with KVT and
    // npos for the others.
    for (const auto& clave : h.store().keys()) EXPECT_EQ(clave.rfind("KVT", 0), std::string::npos);
}

TEST_F(FlujoJuego, PausaConEscalaDeTiempoCero) {
    Veterano("JuegoPruebaSinReloj");
    ASSERT_TRUE(h.load("JuegoPruebaSinReloj"));
    EmpezarJuego(h);
    auto& j = C();
    j.BotonPause();
    EXPECT_EQ(h.app().time().timeScale, 0.f);
    j.ContinuarDesdePause();
    EXPECT_EQ(h.app().time().timeScale, 1.f);
    // Pauses again to leave from a stopped clock. The exit must put the time scale back to 1, or
    // the next scene would start frozen.
    j.BotonPause();
    Llamar("SalirDesdePause");
    EXPECT_EQ(h.sceneName(), "TodosLosJuegos");
    EXPECT_EQ(h.app().time().timeScale, 1.f);
}

TEST_F(FlujoJuego, BorrarDatosEsteJuegoSoloEnSuModo) {
    Veterano();
    h.store().setInt("NivelJuegoRelaxEncuentrame", 7);
    h.store().setInt("EncuentrameRecordDesafio", 99);
    ASSERT_TRUE(h.load("Encuentrame"));
    C().BorrarDatosEsteJuego();
    // The default of -1 tells a stored 0 from a missing key, so this proves the record was written
    // as 0 and not just erased.
    EXPECT_EQ(h.store().getInt("EncuentrameRecordRelax", -1), 0);
    EXPECT_EQ(h.store().getInt("NivelJuegoRelaxEncuentrame", -1), 1);
    EXPECT_EQ(h.store().getInt("EncuentrameRecordDesafio", -1), 99);
    // The label keeps the level read when the scene was loaded; clearing the data changes the
    // store and not what is on screen.
    EXPECT_EQ(h.text("numeroNivel"), "7");
    C().Compartir();
    ASSERT_FALSE(h.app().device().actions.empty());
    EXPECT_EQ(h.app().device().actions.back().kind, "share");
}

}  // namespace
}  // namespace quivela::test
