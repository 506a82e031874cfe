/*
 * Carries one play of a game from the start panel to the way out: how-to-play, countdown, play
 * with its clock and pauses, settlement, final panel and scene change. The phase in fase_, with
 * acabado, pausado_ and the count of open transitions, decides the state that Estado reports, and
 * jugando is a stored copy of it that the clock reads. Buttons and timed calls reach the methods
 * by their registered names, and each phase guard drops calls that come at the wrong moment. A
 * concrete game joins in through hooks such as InicioPropio, AlJugar, RellenarJuegoInicial and
 * AlAcabarPartida. Ending the play settles score, record and coins once, before the final panel
 * shows them.
 */
#include "Scripts/Juegos/ControladorJuego.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/Claves.hpp"
#include "Scripts/ControladorGeneral.hpp"
#include "Scripts/Enlaces.hpp"
#include "Scripts/Juegos/ReglasPuntuacion.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/SoundManager.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Animator.hpp"

namespace quivela {

namespace {

// Shared by the delayed call to Jugar and by the three numbers on screen, which get 1.15 seconds
// each, so both end together.
constexpr float kDuracionCuentaAtras = 3.45f;
constexpr float kEsperaBarra = 2.f;
// The clock counts as finished at or below this many seconds, not at exactly zero.
constexpr float kFinReloj = 0.05f;
constexpr float kAvisoReloj = 5.f;
constexpr engine::Color kFondoJuego{1, 1, 1, 1};
constexpr engine::Color kFondoPausa{1, 1, 1, 0.5f};

void Tintar(const engine::Handle<engine::Image>& imagen, engine::Color color) {
    if (imagen) imagen->color = color;
}

void Escribir(const engine::Handle<engine::Text>& texto, const std::string& valor) {
    if (texto) texto->setText(valor);
}

}  // namespace

ControladorJuego::ControladorJuego(DefinicionJuego definicion)
    : definicion_(std::move(definicion)) {
    // A game without a clock in its definition keeps the default time, and PasoReloj leaves it
    // alone.
    if (definicion_.reloj) time = *definicion_.reloj;
    RegistrarMetodos();
    DeclararCampos();
}

ControladorJuego::~ControladorJuego() = default;

// The names are used as text by scene buttons and by Invoke here ("Jugar",
// "SubirBarraEmpezarCoroutine"), so renaming one means changing its callers too.
void ControladorJuego::RegistrarMetodos() {
    method("EmpezarMarchaAtras", [this] { EmpezarMarchaAtras(); });
    method("BotonComoJugar", [this] { BotonComoJugar(); });
    method("JugarDesdePanelComoJugar", [this] { JugarDesdePanelComoJugar(); });
    method("BotonPause", [this] { BotonPause(); });
    method("ContinuarDesdePause", [this] { ContinuarDesdePause(); });
    method("ReiniciarDesdePause", [this] { ReiniciarDesdePause(); });
    method("SalirDesdePause", [this] { SalirDesdePause(); });
    method("ReiniciarDesdePanelFinal", [this] { ReiniciarDesdePanelFinal(); });
    method("ContinuarDesdePanelFinal", [this] { ContinuarDesdePanelFinal(); });
    method("ContinuarDesdePanelMaestro", [this] { ContinuarDesdePanelMaestro(); });
    method("BotonAtrasInicio", [this] { BotonAtrasInicio(); });
    method("Salir", [this] { Salir(); });
    method("BorrarDatosEsteJuego", [this] { BorrarDatosEsteJuego(); });
    method("Compartir", [this] { Compartir(); });
    method("Jugar", [this] { Jugar(); });
    method("SubirBarraEmpezarCoroutine", [this] { SubirBarraEmpezarCoroutine(); });
}

void ControladorJuego::DeclararCampos() {
    field("tiempoText", tiempoText, true);
    field("puntuacionText", puntuacionText);
    field("puntuacionMaximaInicialText", puntuacionMaximaInicialText);
    field("numeroNivel", numeroNivel);
    field("puntuacionPanelFinal", puntuacionPanelFinal);
    field("rangoActualPanelFinal", rangoActualPanelFinal);
    field("recordPanelFinalText", recordPanelFinalText);
    field("totalExperienciaBarraFinal", totalExperienciaBarraFinal);
    field("monedasPanelFinalText", monedasPanelFinalText, true);
    field("textoCuentaAtras", textoCuentaAtras, true);
    field("panelInicio", panelInicio);
    field("panelComoJugar", panelComoJugar);
    field("countDownInicial", countDownInicial);
    field("panelJuego", panelJuego);
    field("panelPausa", panelPausa);
    field("panelFinal", panelFinal);
    field("panelNivelMaestro", panelNivelMaestro);
    field("fondoJuego", fondoJuego);
    field("imagenRecordPanelFinal", imagenRecordPanelFinal);
    field("imagenBarraRellenadoraPanelFinal", imagenBarraRellenadoraPanelFinal);
    field("subidaNivelConseguidaPanelFinal", subidaNivelConseguidaPanelFinal);
    field("ImagenMonedas", ImagenMonedas, true);
}

void ControladorJuego::Awake() {
    app().claimShared(*this);
}

// Scene start: mode, level and record of the mode.
void ControladorJuego::Start() {
    auto& store = app().store();
    // Goes into the settlement as the coins to give; AcabarJuego then replaces it with the settled
    // amount.
    numeroMonedasADar = 1;
    dificultadGeneral = store.getInt(kDificultad, 2);
    const std::string modo = PalabraModo(dificultadGeneral);
    // A mode with no word has no storage keys, so nivelJuego keeps its initial value and the
    // record text is left alone.
    if (!modo.empty()) {
        nivelJuego = store.getInt(ClaveNivelJuego(modo, definicion_.nombre), 1);
        Escribir(puntuacionMaximaInicialText,
                 std::to_string(store.getInt(ClaveRecord(definicion_.nombre, modo), 0)));
    }
    Escribir(numeroNivel, std::to_string(nivelJuego));
    // The game's own start comes last, so it can rely on the mode and level being loaded.
    InicioPropio();
}

void ControladorJuego::Update() {
    ActualizarJuego();
}

// The clock steps after the frame's routines, so a transition that ends in a routine lets the
// clock run that same frame and a routine's score still counts on the frame the clock ends.
void ControladorJuego::LateUpdate() {
    PasoReloj();
}

// The order of the tests is the priority. An ended play stays ended even while paused, and a pause
// hides an open transition: pausing in one gives EnPausa, and continuing gives EnTransicion until
// it closes.
EstadoJuego ControladorJuego::Estado() const {
    if (acabado) return EstadoJuego::Acabado;
    if (fase_ != Fase::Juego) return EstadoJuego::NoEmpezado;
    if (pausado_) return EstadoJuego::EnPausa;
    if (transiciones_ > 0) return EstadoJuego::EnTransicion;
    return EstadoJuego::Jugando;
}

// Must be called after any change that can enter or leave Jugando, or the clock would go on with
// the old answer.
void ControladorJuego::ActualizarJugando() {
    jugando = Estado() == EstadoJuego::Jugando;
}

// ---- Start panel, how-to-play and countdown ----

void ControladorJuego::EmpezarMarchaAtras() {
    if (fase_ != Fase::Inicio) return;
    // With no record above 0 in either mode the player is taken as new and sees the instructions
    // first; JugarDesdePanelComoJugar then starts the countdown.
    if (ValorAlmacen(ClaveRecord(definicion_.nombre, "Relax"), 0) == 0 &&
        ValorAlmacen(ClaveRecord(definicion_.nombre, "Desafio"), 0) == 0) {
        BotonComoJugar();
        return;
    }
    EmpezarMarchaAtrasDesdeTutorial();
}

void ControladorJuego::BotonComoJugar() {
    // Only before play starts: a second Jugar would build a second board.
    if (fase_ != Fase::Inicio && fase_ != Fase::ComoJugar) return;
    fase_ = Fase::ComoJugar;
    Mostrar(panelComoJugar, true);
    Mostrar(panelJuego, false);
    Mostrar(panelPausa, false);
    Mostrar(panelInicio, false);
    AlMostrarComoJugar();
}

void ControladorJuego::JugarDesdePanelComoJugar() {
    if (fase_ != Fase::ComoJugar) return;
    Mostrar(panelComoJugar, false);
    EmpezarMarchaAtrasDesdeTutorial();
    Tintar(fondoJuego, kFondoJuego);
}

void ControladorJuego::EmpezarMarchaAtrasDesdeTutorial() {
    if (fase_ != Fase::Inicio && fase_ != Fase::ComoJugar) return;
    // Moving the phase on before the delayed call makes a second tap fail the guard above, so one
    // countdown leads to one Jugar.
    fase_ = Fase::CuentaAtras;
    Mostrar(panelInicio, false);
    Tintar(fondoJuego, kFondoJuego);
    Sonar("countdown");
    Mostrar(countDownInicial, true);
    StartRoutine(CuentaAtras());
    Invoke("Jugar", kDuracionCuentaAtras);
}

// The 3-2-1 shown while the countdown runs.
engine::Routine ControladorJuego::CuentaAtras() {
    constexpr float kPaso = kDuracionCuentaAtras / 3.f;
    for (int n = 3; n >= 1; --n) {
        Escribir(textoCuentaAtras, std::to_string(n));
        if (textoCuentaAtras) Disparar(&textoCuentaAtras->node(), "Aparecer");
        co_await engine::Wait{kPaso};
    }
}

void ControladorJuego::Jugar() {
    // Lets play begin only out of a countdown, so a repeated call cannot fill the board twice.
    if (fase_ != Fase::CuentaAtras) return;
    fase_ = Fase::Juego;
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    // The phase has just changed, so jugando is refreshed before AlJugar and RellenarJuegoInicial
    // run and they already see play as open.
    ActualizarJugando();
    if (auto* sonidos = Sonidos()) sonidos->PonerMusicaJuego();
    AlJugar();
    RellenarJuegoInicial(nivelJuego);
}

// ---- Clock ----

void ControladorJuego::PasoReloj() {
    if (!definicion_.reloj) return;
    // From 0.06 seconds a frame of 0.016 leaves 0.044; the next call fails this test and ends the
    // play in the branch below. That branch does not ask for jugando, so once the time is used up
    // an open transition does not hold the end back.
    if (jugando && time >= kFinReloj) {
        time -= app().time().deltaTime;
        DisplayTime(time);
    } else if (time <= kFinReloj && !acabado) {
        AcabarJuego();
    }
}

void ControladorJuego::DisplayTime(float timeToDisplay) {
    if (!jugando) return;
    // The flag keeps the warning to one sound, although this runs on each frame of play.
    if (timeToDisplay < kAvisoReloj && !cuentaAtras5SegActiva) {
        Sonar("cuentaAtras5Seg");
        cuentaAtras5SegActiva = true;
    }
    // One second is added so the display rounds up: 59.5 left reads 01:00, and the last second
    // reads 00:01 instead of 00:00. The floor at 0 keeps a large overshoot from giving negative
    // digits.
    const float t = std::max(timeToDisplay + 1.f, 0.f);
    const int minutos = static_cast<int>(std::floor(t / 60.f));
    const int segundos = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d", minutos, segundos);
    Escribir(tiempoText, texto);
}

// ---- Pause and transitions ----

void ControladorJuego::BotonPause() {
    // A transition can be paused as well as open play; the other states ignore the button.
    if (Estado() != EstadoJuego::Jugando && Estado() != EstadoJuego::EnTransicion) return;
    pausado_ = true;
    ActualizarJugando();
    Mostrar(panelJuego, false);
    Mostrar(panelPausa, true);
    Tintar(fondoJuego, kFondoPausa);
    // Under the other pause policies time keeps running, and only jugando holds the clock.
    if (definicion_.pausa == PoliticaPausa::TiempoEscalaCero) app().time().timeScale = 0.f;
}

// Also after an end of play that came while paused (a game whose own routines end the play
// behind the pause panel): the panels return, but play stays ended.
void ControladorJuego::ContinuarDesdePause() {
    if (!pausado_) return;
    RestaurarEscalaDeTiempo();
    pausado_ = false;
    ActualizarJugando();
    Mostrar(panelJuego, true);
    Mostrar(panelPausa, false);
    Tintar(fondoJuego, kFondoJuego);
}

void ControladorJuego::EmpezarTransicion() {
    if (acabado) return;
    // A count rather than a flag, because transitions may overlap: with two open, play resumes
    // only after the second AcabarTransicion.
    ++transiciones_;
    ActualizarJugando();
}

void ControladorJuego::AcabarTransicion() {
    // Stops at zero. An unmatched end would otherwise take the count to -1, and the next
    // transition would bring it to 0 and go unnoticed.
    if (transiciones_ > 0) --transiciones_;
    ActualizarJugando();
}

void ControladorJuego::RestaurarEscalaDeTiempo() {
    if (definicion_.pausa == PoliticaPausa::TiempoEscalaCero) app().time().timeScale = 1.f;
}

// ---- Score ----

std::span<const int> ControladorJuego::Umbrales() const {
    // The span owns nothing: it looks into the general controller's table when there is one, else
    // into the constant one. Use it at once instead of storing it.
    if (auto general = app().shared<ControladorGeneral>())
        return general->puntuacionInicialNivelJuego;
    return kUmbralesNivel;
}

int ControladorJuego::Umbral(int nivel) const {
    return LeerUmbral(Umbrales(), nivel);
}

int ControladorJuego::PuntosDelNivel(int divisor, bool masUno) const {
    return PuntosPorAcierto(Umbrales(), nivelJuego, divisor, masUno);
}

void ControladorJuego::EscribirPuntuacion() {
    Escribir(puntuacionText, std::to_string(puntuacionInt));
}

void ControladorJuego::SumarPuntosAcierto() {
    // Hits that land after the end are dropped, so the settled score and the one on screen stay
    // equal.
    if (acabado) return;
    puntuacionInt += puntosGanadosPorAcierto + definicion_.bonusAcierto;
    EscribirPuntuacion();
    if (puntuacionText) Disparar(&puntuacionText->node(), "SubirPuntuacion");
}

void ControladorJuego::RestarPuntosFallo() {
    // Misses cost points only under the Esquema policy; the other policies leave the score as it
    // is.
    if (acabado || definicion_.fallo != PoliticaFallo::Esquema) return;
    const PasoFallo paso = AplicarFallo(
        puntuacionInt, DeduccionPorFallo(dificultadGeneral, nivelJuego, puntosGanadosPorAcierto));
    puntuacionInt = paso.puntuacion;
    // Restado and recortado each add one pass. A miss with both writes the score and fires the
    // animation twice, and one with neither does nothing on screen.
    for (int veces = int(paso.restado) + int(paso.recortado); veces > 0; --veces) {
        EscribirPuntuacion();
        if (puntuacionText) Disparar(&puntuacionText->node(), "BajarPuntuacion");
    }
}

// ---- End of play ----

int ControladorJuego::ValorAlmacen(const std::string& clave, int porDefecto) const {
    return app().store().getInt(clave, porDefecto);
}

void ControladorJuego::AcabarJuego() {
    if (acabado) return;
    // Set before the hook below, so a hook that calls AcabarJuego again returns at once and late
    // points are ignored.
    acabado = true;
    fase_ = Fase::Fin;
    ActualizarJugando();
    // Runs before the score is copied into datos, so a final change the game makes to
    // puntuacionInt itself is still settled.
    AlAcabarPartida();

    if (auto* sonidos = Sonidos())
        if (auto cancion = sonidos->CancionDeJuego(definicion_.nombre)) cancion->Stop();

    DatosFinPartida datos;
    datos.modo = dificultadGeneral;
    datos.nivel = nivelJuego;
    datos.puntuacion = puntuacionInt;
    datos.monedasADar = numeroMonedasADar;
    datos.nombreJuego = definicion_.nombre;
    auto lista = app().shared<ListaJuegos>();
    // The catalogue is searched by scene name, while the storage keys use definicion_.nombre.
    // Without a catalogue juego is null.
    datos.juego = lista ? lista->BuscarJuego(app().sceneName()) : nullptr;
    datos.umbrales = Umbrales();
    // The settlement only gets a way to read the store; what it wants written comes back as the
    // list r.cambios.
    liquidacion_ = LiquidarPartida(datos, [this](const std::string& clave, int porDefecto) {
        return ValorAlmacen(clave, porDefecto);
    });
    const LiquidacionPartida& r = *liquidacion_;
    if (r.sinEntradaCatalogo)
        app().log().warning("no catalogue entry for scene '" + app().sceneName() +
                            "': KVT points left unchanged");
    // The whole settlement lands at once: a crash never leaves half an end of play stored.
    auto& store = app().store();
    store.atomically([&] {
        // The first failed write stops the loop and reports false for the whole group.
        for (const CambioAlmacen& cambio : r.cambios)
            if (!store.setInt(cambio.clave, cambio.valor)) return false;
        return true;
    });
    numeroMonedasADar = r.monedas;

    Disparar(panelJuego, "SubirPanelJuego");
    Mostrar(panelFinal, true);
    Disparar(panelFinal, "SubirPanelFinal");
    Escribir(puntuacionPanelFinal, std::to_string(puntuacionInt));
    Escribir(rangoActualPanelFinal, std::to_string(nivelJuego));
    if (r.nuevoRecord) {
        Mostrar(imagenRecordPanelFinal, true);
        Disparar(imagenRecordPanelFinal, "Aparecer");
    }
    // The record is optional; without one the text keeps what it had.
    if (r.record) Escribir(recordPanelFinalText, std::to_string(*r.record));
    Sonar("acabarPartida");

    // The medal takes the place of the experience bar: the bar's parent is hidden and the delayed
    // fill is never started. Otherwise the bar is emptied now and begins to rise two seconds
    // later.
    if (r.medalla) {
        if (imagenBarraRellenadoraPanelFinal)
            if (auto* barra = imagenBarraRellenadoraPanelFinal->node().parent())
                barra->setActive(false);
        if (panelFinal)
            if (auto* medalla = panelFinal->find("Medalla")) {
                medalla->setActive(true);
                Disparar(medalla, "Aparecer");
            }
        OcultarMonedas();
    } else {
        if (imagenBarraRellenadoraPanelFinal) imagenBarraRellenadoraPanelFinal->setFillAmount(0);
        OcultarMonedas();
        Invoke("SubirBarraEmpezarCoroutine", kEsperaBarra);
    }
}

void ControladorJuego::OcultarMonedas() {
    if (monedasPanelFinalText) {
        monedasPanelFinalText->node().setActive(false);
        // The text's parent is hidden as well, so its frame does not stay behind empty.
        if (auto* padre = monedasPanelFinalText->node().parent()) padre->setActive(false);
    }
    Mostrar(ImagenMonedas, false);
}

void ControladorJuego::SubirBarraEmpezarCoroutine() {
    // The bar is measured against the threshold of the next level, the same figure the routine
    // uses as its full length.
    Escribir(totalExperienciaBarraFinal, std::to_string(Umbral(nivelJuego + 1)));
    StartRoutine(SubirBarraExperienciaNivelJuego());
}

engine::Routine ControladorJuego::SubirBarraExperienciaNivelJuego() {
    const int siguiente = Umbral(nivelJuego + 1);
    // Half the threshold per second, so a full bar takes about two seconds. With a threshold of
    // 500 and a score of 300 it rises 250 per second and stops near 0.6 after about 1.2 seconds.
    // The division is whole, so 501 also gives 250.
    const float ritmo = static_cast<float>(siguiente / 2);
    const float total = static_cast<float>(siguiente);
    const float S = static_cast<float>(puntuacionInt);
    // Starts at 1, so a score of 0 or 1 never enters the loop and the bar stays empty.
    float x = 1.f;
    while (x < S) {
        x += ritmo * app().time().deltaTime;
        // Tested on each turn because the image may be gone after a wait.
        if (!imagenBarraRellenadoraPanelFinal) co_return;
        imagenBarraRellenadoraPanelFinal->setFillAmount(x / total);
        if (imagenBarraRellenadoraPanelFinal->fillAmount() == 1.f && puntuacionInt >= siguiente) {
            // Ends the loop after this turn, however far the score goes past the threshold, so the
            // level-up is announced once and the bar stays full.
            x = S;
            Mostrar(totalExperienciaBarraFinal, false);
            Escribir(rangoActualPanelFinal, std::to_string(nivelJuego + 1));
            Mostrar(subidaNivelConseguidaPanelFinal, true);
            Disparar(subidaNivelConseguidaPanelFinal, "Aparecer");
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
        } else {
            co_await engine::NextFrame{};
        }
    }
}

// ---- Final panel, restart and exits ----

bool ControladorJuego::PruebaNivelMaestro() {
    if (!AlcanzaNivelMaestro(Umbrales(), nivelJuego, puntuacionInt)) return false;
    Mostrar(panelFinal, false);
    Mostrar(panelNivelMaestro, true);
    return true;
}

void ControladorJuego::ReiniciarDesdePanelFinal() {
    if (!PruebaNivelMaestro()) ReiniciarPartida();
}

void ControladorJuego::ContinuarDesdePanelFinal() {
    if (!PruebaNivelMaestro()) SalidaTresVias();
}

void ControladorJuego::ContinuarDesdePanelMaestro() {
    // Goes straight out without repeating the master test, which would only show the same panel
    // again.
    SalidaTresVias();
}

void ControladorJuego::ReiniciarDesdePause() {
    ReiniciarPartida();
}

void ControladorJuego::ReiniciarPartida() {
    // The time scale belongs to the app and outlives the scene, so a restart from a pause would
    // otherwise begin frozen.
    RestaurarEscalaDeTiempo();
    // The name in the definition doubles as the scene name and as part of the storage keys, so
    // both must match it.
    app().loadScene(definicion_.nombre);
}

void ControladorJuego::SalirDesdePause() {
    RestaurarEscalaDeTiempo();
    SalidaDosVias();
}

void ControladorJuego::Salir() {
    RestaurarEscalaDeTiempo();
    SalidaDosVias();
}

void ControladorJuego::BotonAtrasInicio() {
    SalidaDosVias();
}

void ControladorJuego::SalidaTresVias() {
    // Tested first, so the last game of a training goes to the results even while kEntrenando is
    // also 1.
    if (ValorAlmacen(kUltimoJuegoEntrenamiento, 0) == 1)
        app().loadScene("ResultadoEntrenamiento");
    else if (ValorAlmacen(kEntrenando, 0) == 1)
        app().loadScene("EntrenamientoDiario");
    else
        app().loadScene("TodosLosJuegos");
}

void ControladorJuego::SalidaDosVias() {
    // Leaving early never leads to the training results, unlike the exit from the final panels.
    app().loadScene(ValorAlmacen(kEntrenando, 0) == 1 ? "EntrenamientoDiario" : "TodosLosJuegos");
}

void ControladorJuego::BorrarDatosEsteJuego() {
    const std::string modo = PalabraModo(dificultadGeneral);
    if (modo.empty()) return;
    // Clears only the current mode, and only in the store: nivelJuego and the texts on screen keep
    // their values until the scene starts again.
    app().store().setInt(ClaveRecord(definicion_.nombre, modo), 0);
    app().store().setInt(ClaveNivelJuego(modo, definicion_.nombre), 1);
}

void ControladorJuego::Compartir() {
    app().device().share(CargarEnlaces(app()).tienda);
}

// ---- Helpers ----

SoundManager* ControladorJuego::Sonidos() const {
    // Null when no SoundManager is shared, so callers test it. Use the pointer within the call, as
    // it does not keep the object alive.
    return app().shared<SoundManager>().get();
}

void ControladorJuego::Sonar(const char* fuente) {
    if (auto* sonidos = Sonidos())
        if (const auto* f = sonidos->FuentePorNombre(fuente)) sonidos->Reproducir(*f);
}

void ControladorJuego::Disparar(const engine::Handle<engine::Node>& nodo, const char* trigger) {
    Disparar(nodo.get(), trigger);
}

void ControladorJuego::Disparar(engine::Node* nodo, const char* trigger) {
    if (!nodo) return;
    // A node without an Animator is skipped, so a scene may leave out an animation and its panel
    // still works.
    if (auto* animador = nodo->get<engine::Animator>()) animador->SetTrigger(trigger);
}

}  // namespace quivela
