/*
 * Runs the state, clock, score and countdown that game controllers share. Start, pause,
 * transitions and end each change their own flag or counter, and `jugando` is then worked out
 * again from all of them, so no step sets it directly. Each frame the game's own work runs in
 * Update and the clock steps in LateUpdate, which calls AcabarJuego when time runs out. Hits and
 * misses change the score through the rules of ReglasPuntuacion and then refresh the label and its
 * animation. Labels, nodes and sounds that are absent are skipped.
 */
#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/ControladorGeneral.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/SoundManager.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Animator.hpp"

namespace quivela {

namespace {

constexpr float kFinReloj = 0.05f;
constexpr float kAvisoReloj = 5.f;
constexpr float kMargenDerechoBarra = 20.f;  // the pause button's, from the bar's right end

}  // namespace

NucleoJuego::NucleoJuego(DefinicionJuego definicion) : definicion_(std::move(definicion)) {
    // Reads the member, since the parameter has already been moved from.
    if (definicion_.reloj) time = *definicion_.reloj;
    // The lambda makes a virtual call when it runs, so a delayed call by name reaches the derived
    // game's ending.
    method("AcabarJuego", [this] { AcabarJuego(); });
    field("tiempoText", tiempoText, true);
    field("puntuacionText", puntuacionText);
    field("textoCuentaAtras", textoCuentaAtras, true);
    field("countDownInicial", countDownInicial);
    field("panelJuego", panelJuego);
}

NucleoJuego::~NucleoJuego() = default;

void NucleoJuego::Awake() {
    app().claimShared(*this);
    ColocarPuntuacion();
}

// With no clock shown the score stands alone, in the middle of the bar; beside the clock it
// stands in the middle of the room the clock leaves, up to what the bar shows on its right
// (the pause button) or, with nothing there, up to the bar's end less the pause button's margin.
void NucleoJuego::ColocarPuntuacion() {
    if (!puntuacionText) return;
    engine::Node& puntos = puntuacionText->node();
    engine::Node* barra = puntos.parent();
    if (!(tiempoText && tiempoText->node().activeSelf()) || !barra) {
        puntos.rect().anchoredPosition.x = 0.f;
        return;
    }
    const engine::Rect b = barra->worldRect(), reloj = tiempoText->node().worldRect();
    const float izquierda = reloj.x + reloj.w;
    float derecha = b.x + b.w - kMargenDerechoBarra;
    for (const auto& hijo : barra->children()) {
        if (hijo.get() == &puntos || !hijo->activeSelf()) continue;
        const engine::Rect r = hijo->worldRect();
        if (r.x >= izquierda) derecha = std::min(derecha, r.x);
    }
    // The gap between the two centres is in world units and anchoredPosition is local, hence the
    // division by the bar's scale. With free room from 200 to 900, a score centred at 500 and
    // scale 2, it moves (550 - 500) / 2 = 25. A scale of 0 leaves it in place.
    const engine::Rect p = puntos.worldRect();
    const float escala = barra->worldScale().x;
    if (escala > 0.f)
        puntos.rect().anchoredPosition.x +=
            ((izquierda + derecha) * 0.5f - (p.x + p.w * 0.5f)) / escala;
}

void NucleoJuego::Update() {
    ActualizarJuego();
}

// The clock steps after the frame's routines, so a transition that ends in a routine lets the
// clock run that same frame and a routine's score still counts on the frame the clock ends.
void NucleoJuego::LateUpdate() {
    PasoReloj();
}

// ---- Play state ----

EstadoJuego NucleoJuego::Estado() const {
    // The order of the tests is the priority: ended beats paused, and paused beats a transition. A
    // transition that finishes during a pause therefore leaves EnPausa, and lifting the pause then
    // gives Jugando.
    if (acabado) return EstadoJuego::Acabado;
    if (!empezado_) return EstadoJuego::NoEmpezado;
    if (pausado_) return EstadoJuego::EnPausa;
    if (transiciones_ > 0) return EstadoJuego::EnTransicion;
    return EstadoJuego::Jugando;
}

// Must follow each change to the flags or the counter, or `jugando` would disagree with Estado().
void NucleoJuego::ActualizarJugando() {
    jugando = Estado() == EstadoJuego::Jugando;
}

void NucleoJuego::EmpezarPartida() {
    empezado_ = true;
    // The whole play's time shows from the start, also while a first observation holds it.
    if (definicion_.reloj) EscribirReloj(static_cast<int>(std::ceil(time)));
    ActualizarJugando();
}

void NucleoJuego::PonerPausa(bool enPausa) {
    pausado_ = enPausa;
    ActualizarJugando();
}

bool NucleoJuego::MarcarAcabado() {
    if (acabado) return false;
    acabado = true;
    // An open transition may stay counted, because Acabado outranks it in Estado().
    pausado_ = false;
    ActualizarJugando();
    return true;
}

void NucleoJuego::EmpezarTransicion() {
    if (acabado) return;
    // Counted, so overlapping transitions hold the clock until the last one ends: two starts need
    // two ends.
    ++transiciones_;
    ActualizarJugando();
}

void NucleoJuego::AcabarTransicion() {
    // The guard keeps an unmatched end from going below 0, which would cancel out the next start.
    if (transiciones_ > 0) --transiciones_;
    ActualizarJugando();
}

float NucleoJuego::TiempoDeJuego() const {
    // Only a pause stops this time; it keeps running through transitions, so their own waits can
    // finish.
    return Estado() == EstadoJuego::EnPausa ? 0.f : app().time().deltaTime;
}

engine::WaitOn NucleoJuego::EsperaJuego(float segundos) const {
    return {segundos, [this] { return TiempoDeJuego(); }};
}

// ---- Countdown ----

void NucleoJuego::EmpezarCuentaAtras(const std::string& alAcabar) {
    Sonar("countdown");
    Mostrar(countDownInicial, true);
    StartRoutine(ContarTresDosUno());
    // Runs apart from the counting routine but lasts as long: three steps of 3.45 / 3 = 1.15 s.
    // The name must be one registered with method().
    Invoke(alAcabar, kDuracionCuentaAtras);
}

engine::Routine NucleoJuego::ContarTresDosUno() {
    constexpr float kPaso = kDuracionCuentaAtras / 3.f;
    for (int n = 3; n >= 1; --n) {
        Escribir(textoCuentaAtras, std::to_string(n));
        if (textoCuentaAtras) Disparar(&textoCuentaAtras->node(), "Aparecer");
        co_await engine::Wait{kPaso};
    }
}

// ---- Clock ----

void NucleoJuego::PasoReloj() {
    if (!definicion_.reloj) return;
    if (jugando && time >= kFinReloj) {
        time -= app().time().deltaTime;
        // Time left at or above the limit is stepped and shown; the end comes on a later frame,
        // once `time` has dropped to 0.05 or less. That second branch does not ask for `jugando`,
        // so a clock already run out ends play during a pause or transition as well.
        DisplayTime(time);
    } else if (time <= kFinReloj && !acabado) {
        Escribir(tiempoText, "00:00");  // the clock ran out: no second is left to show
        AcabarJuego();
    }
}

void NucleoJuego::DisplayTime(float timeToDisplay) {
    if (!jugando) return;
    // The flag lets the warning sound play once, not on each frame of the last five seconds.
    if (timeToDisplay < kAvisoReloj && !cuentaAtras5SegActiva) {
        Sonar("cuentaAtras5Seg");
        cuentaAtras5SegActiva = true;
    }
    // Adding 1 before the floor shows the second in progress: 59.98 left reads 01:00, and 0.5 left
    // reads 00:01. The max keeps a negative value from reaching the label.
    EscribirReloj(static_cast<int>(std::floor(std::max(timeToDisplay + 1.f, 0.f))));
}

void NucleoJuego::EscribirReloj(int segundos) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d", segundos / 60, segundos % 60);
    Escribir(tiempoText, texto);
}

// ---- Score ----

std::span<const int> NucleoJuego::Umbrales() const {
    // The span is a view of the shared controller's table, not a copy, so use it at once rather
    // than keep it. Without that controller the built-in table serves.
    if (auto general = app().shared<ControladorGeneral>())
        return general->puntuacionInicialNivelJuego;
    return kUmbralesNivel;
}

int NucleoJuego::Umbral(int nivel) const {
    return LeerUmbral(Umbrales(), nivel);
}

int NucleoJuego::PuntosDelNivel(int divisor, bool masUno) const {
    // Uses nivelJuego, which must be set before this is called.
    return PuntosPorAcierto(Umbrales(), nivelJuego, divisor, masUno);
}

void NucleoJuego::EscribirPuntuacion() {
    Escribir(puntuacionText, std::to_string(puntuacionInt));
}

void NucleoJuego::SumarPuntosAcierto() {
    if (acabado) return;
    puntuacionInt += puntosGanadosPorAcierto + definicion_.bonusAcierto;
    EscribirPuntuacion();
    if (puntuacionText) Disparar(&puntuacionText->node(), "SubirPuntuacion");
}

void NucleoJuego::RestarPuntosFallo() {
    // Under SinPuntos and SinFallos a miss ends here, with neither a deduction nor an animation.
    if (acabado || definicion_.fallo != PoliticaFallo::Esquema) return;
    RestarPuntos(DeduccionPorFallo(dificultadGeneral, nivelJuego, puntosGanadosPorAcierto));
}

void NucleoJuego::RestarPuntos(std::optional<int> deduccion) {
    if (acabado) return;
    const PasoFallo paso = AplicarFallo(puntuacionInt, deduccion);
    puntuacionInt = paso.puntuacion;
    // The label and trigger run once for the deduction and once more for the clamp: a score of 5
    // less 8 becomes 0 and fires "BajarPuntuacion" twice. With no deduction and a score of 0 or
    // more, nothing fires.
    for (int veces = int(paso.restado) + int(paso.recortado); veces > 0; --veces) {
        EscribirPuntuacion();
        if (puntuacionText) Disparar(&puntuacionText->node(), "BajarPuntuacion");
    }
}

// ---- Helpers ----

int NucleoJuego::ValorAlmacen(const std::string& clave, int porDefecto) const {
    return app().store().getInt(clave, porDefecto);
}

SoundManager* NucleoJuego::Sonidos() const {
    return app().shared<SoundManager>().get();
}

void NucleoJuego::Sonar(const char* fuente) {
    if (auto* sonidos = Sonidos())
        if (const auto* f = sonidos->FuentePorNombre(fuente)) sonidos->Reproducir(*f);
}

void NucleoJuego::Escribir(const engine::Handle<engine::Text>& texto, const std::string& valor) {
    if (texto) texto->setText(valor);
}

void NucleoJuego::Disparar(const engine::Handle<engine::Node>& nodo, const char* trigger) {
    Disparar(nodo.get(), trigger);
}

void NucleoJuego::Disparar(engine::Node* nodo, const char* trigger) {
    if (!nodo) return;
    if (auto* animador = nodo->get<engine::Animator>()) animador->SetTrigger(trigger);
}

}  // namespace quivela
