/*
 * Drives one game from its start panel through how-to-play, countdown, play and pause to the final
 * panel and the exit. Handlers are registered by name, and fase_ lets the steps before play run
 * only in their turn. A concrete game joins in through hooks such as InicioPropio, AlJugar,
 * RellenarJuegoInicial and AlAcabarPartida. AcabarJuego settles the score once into liquidacion_
 * and stores it as one batch; the final panel and its experience bar then work from that result.
 * The way out depends on the training flags in the store.
 */
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

#include "Scripts/Claves.hpp"
#include "Scripts/Enlaces.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/SoundManager.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kEsperaBarra = 2.f;
constexpr engine::Color kFondoJuego{1, 1, 1, 1};
constexpr engine::Color kFondoPausa{1, 1, 1, 0.5f};

void Tintar(const engine::Handle<engine::Image>& imagen, engine::Color color) {
    if (imagen) imagen->color = color;
}

}  // namespace

ControladorJuego::ControladorJuego(DefinicionJuego definicion)
    : NucleoJuego(std::move(definicion)) {
    RegistrarMetodos();
    DeclararCampos();
}

ControladorJuego::~ControladorJuego() = default;

// The names are used as text elsewhere: "Jugar" is handed to EmpezarCuentaAtras and
// "SubirBarraEmpezarCoroutine" to Invoke, so a rename has to be made in both places.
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
    field("puntuacionMaximaInicialText", puntuacionMaximaInicialText);
    field("numeroNivel", numeroNivel);
    field("puntuacionPanelFinal", puntuacionPanelFinal);
    field("rangoActualPanelFinal", rangoActualPanelFinal);
    field("recordPanelFinalText", recordPanelFinalText);
    field("totalExperienciaBarraFinal", totalExperienciaBarraFinal);
    field("monedasPanelFinalText", monedasPanelFinalText, true);
    field("panelInicio", panelInicio);
    field("panelComoJugar", panelComoJugar);
    field("panelPausa", panelPausa);
    field("panelFinal", panelFinal);
    field("panelNivelMaestro", panelNivelMaestro);
    field("fondoJuego", fondoJuego);
    field("imagenRecordPanelFinal", imagenRecordPanelFinal);
    field("imagenBarraRellenadoraPanelFinal", imagenBarraRellenadoraPanelFinal);
    field("subidaNivelConseguidaPanelFinal", subidaNivelConseguidaPanelFinal);
    field("ImagenMonedas", ImagenMonedas, true);
}

// Scene start: mode, level and record of the mode.
void ControladorJuego::Start() {
    auto& store = app().store();
    // The reward a game starts with; AcabarJuego passes it to the settlement and then replaces it
    // with the coins that were settled.
    numeroMonedasADar = 1;
    dificultadGeneral = store.getInt(kDificultad, 2);
    const std::string modo = PalabraModo(dificultadGeneral);
    // A mode without a word has no keys in the store, so the level keeps the value it had and no
    // record is written on the start card.
    if (!modo.empty()) {
        nivelJuego = store.getInt(ClaveNivelJuego(modo, Definicion().nombre), 1);
        Escribir(puntuacionMaximaInicialText,
                 std::to_string(store.getInt(ClaveRecord(Definicion().nombre, modo), 0)));
    }
    Escribir(numeroNivel, std::to_string(nivelJuego));
    MostrarIconoEnComoJugar();
    MostrarModoEnInicio();
    // Runs last so that the game's own set-up finds the mode and the level already loaded.
    InicioPropio();
}

// The how-to-play card shows the game's icon, the one its scene gives the start card.
void ControladorJuego::MostrarIconoEnComoJugar() {
    engine::Scene* escena = app().scene();
    if (!escena) return;
    engine::Node* inicio = escena->findByName("iconoJuego");
    engine::Node* comoJugar = escena->findByName("iconoComoJugar");
    auto* icono = inicio ? inicio->get<engine::Image>() : nullptr;
    auto* copia = comoJugar ? comoJugar->get<engine::Image>() : nullptr;
    if (icono && copia) copia->sprite = icono->sprite;
}

// The start card says which mode is played, with its picture, as the home screen does.
void ControladorJuego::MostrarModoEnInicio() {
    engine::Scene* escena = app().scene();
    if (!escena) return;
    engine::Node* imagen = escena->findByName("imagenModoInicio");
    engine::Node* texto = escena->findByName("textoModoInicio");
    if (auto* i = imagen ? imagen->get<engine::Image>() : nullptr)
        i->sprite = ImagenModo(dificultadGeneral);
    // Any mode other than 1 takes the challenge phrase.
    if (auto* t = texto ? texto->get<engine::Text>() : nullptr)
        t->setPhraseKey(dificultadGeneral == 1 ? "comun.modoRelax" : "comun.modoDesafio");
}

// ---- Start panel, how-to-play and countdown ----

void ControladorJuego::EmpezarMarchaAtras() {
    if (fase_ != Fase::Inicio) return;
    // A player without a record in either mode is sent to how-to-play first. A stored record of 0
    // counts as none, so someone who has only scored 0 sees it again, while a record in one mode
    // is enough to skip it in both.
    if (ValorAlmacen(ClaveRecord(Definicion().nombre, "Relax"), 0) == 0 &&
        ValorAlmacen(ClaveRecord(Definicion().nombre, "Desafio"), 0) == 0) {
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
    // fase_ is still ComoJugar at this point, one of the two phases the countdown accepts.
    EmpezarMarchaAtrasDesdeTutorial();
    Tintar(fondoJuego, kFondoJuego);
}

void ControladorJuego::EmpezarMarchaAtrasDesdeTutorial() {
    if (fase_ != Fase::Inicio && fase_ != Fase::ComoJugar) return;
    // Moving the phase on before the countdown starts makes a second press return at the test
    // above, so two countdowns cannot run together.
    fase_ = Fase::CuentaAtras;
    Mostrar(panelInicio, false);
    Tintar(fondoJuego, kFondoJuego);
    EmpezarCuentaAtras("Jugar");
}

void ControladorJuego::Jugar() {
    // Only the first call after a countdown passes, because the phase changes right below; a
    // repeated call would fill the board again.
    if (fase_ != Fase::CuentaAtras) return;
    fase_ = Fase::Juego;
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    // Play is started before the game's hooks, and the board is filled last, after AlJugar has had
    // its chance to prepare.
    EmpezarPartida();
    if (auto* sonidos = Sonidos()) sonidos->PonerMusicaJuego();
    AlJugar();
    RellenarJuegoInicial(nivelJuego);
}

// ---- Pause and transitions ----

void ControladorJuego::BotonPause() {
    // A transition between boards can be paused as well as normal play; in other states the button
    // does nothing.
    if (Estado() != EstadoJuego::Jugando && Estado() != EstadoJuego::EnTransicion) return;
    PonerPausa(true);
    Mostrar(panelJuego, false);
    Mostrar(panelPausa, true);
    Tintar(fondoJuego, kFondoPausa);
    // Games with another pause policy keep the time scale running. The scale belongs to the app
    // and not to this object, so restart and the exits from the pause panel restore it before they
    // load a scene.
    if (Definicion().pausa == PoliticaPausa::TiempoEscalaCero) app().time().timeScale = 0.f;
}

void ControladorJuego::ContinuarDesdePause() {
    if (!Pausado()) return;
    CerrarPausa();
}

// Pause panel hidden, play panel and background back, time running again.
void ControladorJuego::CerrarPausa() {
    RestaurarEscalaDeTiempo();
    PonerPausa(false);
    Mostrar(panelJuego, true);
    Mostrar(panelPausa, false);
    Tintar(fondoJuego, kFondoJuego);
}

// Sets the scale to 1 rather than to a remembered value, so callers need not know whether a pause
// was on.
void ControladorJuego::RestaurarEscalaDeTiempo() {
    if (Definicion().pausa == PoliticaPausa::TiempoEscalaCero) app().time().timeScale = 1.f;
}

// ---- End of play ----

// A game's own routine may end the play behind the pause panel: the pause closes first, so
// the final panel never shows over it.
void ControladorJuego::AcabarJuego() {
    // A second call ends here, so one play is settled and stored only once.
    if (acabado) return;
    if (Pausado()) CerrarPausa();
    MarcarAcabado();
    fase_ = Fase::Fin;
    // The hook runs before the score and coins are copied into datos, so what a game changes there
    // still counts in the settlement.
    AlAcabarPartida();

    if (auto* sonidos = Sonidos())
        if (auto cancion = sonidos->CancionDeJuego(Definicion().nombre)) cancion->Stop();

    DatosFinPartida datos;
    datos.modo = dificultadGeneral;
    datos.nivel = nivelJuego;
    datos.puntuacion = puntuacionInt;
    datos.monedasADar = numeroMonedasADar;
    datos.nombreJuego = Definicion().nombre;
    auto lista = app().shared<ListaJuegos>();
    datos.juego = lista ? lista->BuscarJuego(app().sceneName()) : nullptr;
    datos.umbrales = Umbrales();
    // The settlement is given a way to read the store but none to write to it; its writes come
    // back as cambios and are made below.
    liquidacion_ = LiquidarPartida(datos, [this](const std::string& clave, int porDefecto) {
        return ValorAlmacen(clave, porDefecto);
    });
    if (liquidacion_->sinEntradaCatalogo)
        app().log().warning("no catalogue entry for scene '" + app().sceneName() +
                            "': KVT points left unchanged");
    // The whole settlement lands at once: a crash never leaves half an end of play stored.
    auto& store = app().store();
    const bool guardada = store.atomically([&] {
        // The first refused write stops the loop and reports the batch as failed, which leads to
        // the correction below.
        for (const CambioAlmacen& cambio : liquidacion_->cambios)
            if (!store.setInt(cambio.clave, cambio.valor)) return false;
        return true;
    });
    if (!guardada) {
        app().log().error("the end of play of '" + Definicion().nombre +
                          "' was not stored; the final panel shows what the store holds");
        // Kept for the bar's routine, which runs later and must not announce a level the store
        // does not hold.
        sinGuardar_ = true;
        AjustarALoGuardado();
    }
    const LiquidacionPartida& r = *liquidacion_;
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
    if (r.record) Escribir(recordPanelFinalText, std::to_string(*r.record));
    Sonar("acabarPartida");

    // With a medal the bar's parent is hidden and the filling is not scheduled. Otherwise the bar
    // starts empty and begins to fill after kEsperaBarra, 2 seconds.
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

// A settlement the store did not take claims only what the store holds: no new record or
// level it does not have, and its record.
void ControladorJuego::AjustarALoGuardado() {
    LiquidacionPartida& r = *liquidacion_;
    const std::string modo = PalabraModo(dificultadGeneral);
    if (!modo.empty()) {
        const int record = ValorAlmacen(ClaveRecord(Definicion().nombre, modo), 0);
        const int nivel = ValorAlmacen(ClaveNivelJuego(modo, Definicion().nombre), 1);
        r.nuevoRecord = r.nuevoRecord && record == puntuacionInt;
        r.subeNivel = r.subeNivel && nivel == nivelJuego + 1;
        // Only a record the settlement meant to show is replaced; an empty one stays empty.
        if (r.record) r.record = record;
    }
}

// The text's parent is hidden too, so nothing drawn around the number stays behind. A scene
// without the coin text skips that part.
void ControladorJuego::OcultarMonedas() {
    if (monedasPanelFinalText) {
        monedasPanelFinalText->node().setActive(false);
        if (auto* padre = monedasPanelFinalText->node().parent()) padre->setActive(false);
    }
    Mostrar(ImagenMonedas, false);
}

void ControladorJuego::SubirBarraEmpezarCoroutine() {
    // The goal is written before the routine starts, so the number is there while the bar moves
    // towards it.
    Escribir(totalExperienciaBarraFinal, std::to_string(Umbral(NivelSiguiente(nivelJuego))));
    StartRoutine(SubirBarraExperienciaNivelJuego());
}

// Fills the bar at half the next level's threshold per second, so a full bar takes about two
// seconds. With a threshold of 300 and a score of 240, x grows by 150 a second and the bar stops
// near 240 / 300 = 0.8 after some 1.6 seconds. A score of 0 or 1 does not enter the loop, and the
// bar stays empty.
engine::Routine ControladorJuego::SubirBarraExperienciaNivelJuego() {
    const int siguiente = Umbral(NivelSiguiente(nivelJuego));
    // This is an integer division: a threshold of 301 also gives 150 per second.
    const float ritmo = static_cast<float>(siguiente / 2);
    const float total = static_cast<float>(siguiente);
    const float S = static_cast<float>(puntuacionInt);
    float x = 1.f;
    while (x < S) {
        x += ritmo * app().time().deltaTime;
        // The routine spans many frames, so the image is checked again on each one; if it has
        // gone, the routine ends.
        if (!imagenBarraRellenadoraPanelFinal) co_return;
        imagenBarraRellenadoraPanelFinal->setFillAmount(x / total);
        // The amount is read back from the image because x / total tends to step past 1 without
        // equalling it, so this test needs setFillAmount to stop at 1. After a failed save the
        // level-up is shown only if subeNivel is still true.
        if (imagenBarraRellenadoraPanelFinal->fillAmount() == 1.f && puntuacionInt >= siguiente &&
            (!sinGuardar_ || liquidacion_->subeNivel)) {
            // Ends the loop after this round, so the level-up is announced once.
            x = S;
            Mostrar(totalExperienciaBarraFinal, false);
            Escribir(rangoActualPanelFinal, std::to_string(NivelSiguiente(nivelJuego)));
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
    // True means the master panel has taken the place of the final one and the button that was
    // pressed must do nothing more.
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

// Leaves without testing the master level again; the test would still hold and would only show
// this same panel once more.
void ControladorJuego::ContinuarDesdePanelMaestro() {
    SalidaTresVias();
}

void ControladorJuego::ReiniciarDesdePause() {
    ReiniciarPartida();
}

void ControladorJuego::ReiniciarPartida() {
    RestaurarEscalaDeTiempo();
    // The game's name is also the name of its scene. Loading it again builds a new controller,
    // whose Start reads the level just stored.
    app().loadScene(Definicion().nombre);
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
    // This flag is tested first: if the training flag is set as well, the other order would lead
    // to the daily training scene instead of the results.
    if (ValorAlmacen(kUltimoJuegoEntrenamiento, 0) == 1)
        app().loadScene("ResultadoEntrenamiento");
    else if (ValorAlmacen(kEntrenando, 0) == 1)
        app().loadScene("EntrenamientoDiario");
    else
        app().loadScene("TodosLosJuegos");
}

// Leaving early does not look at the last-game flag, so this path does not reach the training
// results.
void ControladorJuego::SalidaDosVias() {
    app().loadScene(ValorAlmacen(kEntrenando, 0) == 1 ? "EntrenamientoDiario" : "TodosLosJuegos");
}

// Clears the current mode only, and both values together or not at all. nivelJuego and the texts
// on screen keep their old values until the scene is loaded again. If the other mode has no record
// either, the next start goes through how-to-play.
void ControladorJuego::BorrarDatosEsteJuego() {
    const std::string modo = PalabraModo(dificultadGeneral);
    if (modo.empty()) return;
    auto& store = app().store();
    store.atomically([&] {
        return store.setInt(ClaveRecord(Definicion().nombre, modo), 0) &&
               store.setInt(ClaveNivelJuego(modo, Definicion().nombre), 1);
    });
}

void ControladorJuego::Compartir() {
    // The link is loaded when the button is pressed; no copy of it is kept here.
    app().device().share(CargarEnlaces(app()).tienda);
}

}  // namespace quivela
