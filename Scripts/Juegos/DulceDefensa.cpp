/*
 * Runs a sequence puzzle from set-up through taps and judgement to the next puzzle. A build draws
 * the sweets, then the sequence with its hidden terms, then the candidates, which are made from
 * the hidden values. A tapped candidate is held until a tap on a hidden slot places it, and the
 * placement that shows the last missile starts the check. A right answer fires the volley and
 * leads to a new puzzle, while a wrong one fades the slots from red and restores the same puzzle.
 */
#include "Scripts/Juegos/DulceDefensa.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "Scripts/Juegos/DulceDefensa/NivelesDulceDefensa.hpp"
#include "Scripts/Juegos/DulceDefensa/SecuenciasDulceDefensa.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/Piezas/TextoEntero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kRelojRelax = 50.f;
constexpr float kPrimerVuelo = 0.3f;
constexpr float kSegundoVuelo = 0.15f;
constexpr float kAlturaVuelo = 900.f;
constexpr float kEsperaPanelNuevo = 0.5f;
constexpr float kFundidoRojo = 0.75f;
constexpr int kPrimerDulce = 197, kUltimoDulce = 214;
constexpr int kAlturaDulceMinima = -400, kAlturaDulceMaxima = 99;

constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kSeleccionado{0, 1, 0, 1};
constexpr engine::Color kRojo{1, 0, 0, 1};

// Null passes through, so nested calls such as Hijo(Hijo(Slot(i), 0), 0) stop at the first missing
// node without a test at each level.
engine::Node* Hijo(engine::Node* nodo, std::size_t i) {
    return nodo ? nodo->child(i) : nullptr;
}

engine::Text* TextoDe(engine::Node* nodo) {
    return nodo ? nodo->get<engine::Text>() : nullptr;
}

void Tintar(engine::Node* nodo, engine::Color color) {
    if (!nodo) return;
    if (auto* imagen = nodo->get<engine::Image>()) imagen->color = color;
}

void Activar(engine::Node* nodo, bool activo) {
    if (nodo) nodo->setActive(activo);
}

void Tocable(engine::Node* nodo, bool tocable) {
    if (!nodo) return;
    if (auto* boton = nodo->get<engine::Button>()) boton->interactable = tocable;
}

engine::Color Transparencia(float alfa) {
    return {1, 1, 1, alfa};
}

}  // namespace

DulceDefensa::DulceDefensa()
    : ControladorJuego({.nombre = "DulceDefensa", .reloj = 40.f, .bonusAcierto = 1}) {
    field("contenedorSlotsSolucion", contenedorSlotsSolucion);
    field("contenedorSlotsElegibles", contenedorSlotsElegibles);
    // Acierto names this entry in its Invoke call, so the two strings must stay the same.
    method("RellenarPanelNuevo", [this] { RellenarPanelNuevo(); });
    method("ObjetoElegibleClicado",
           [this](const engine::MethodArgs& a) { ObjetoElegibleClicado(a); });
    method("ObjetoSolucionClicado",
           [this](const engine::MethodArgs& a) { ObjetoSolucionClicado(a); });
}

// ---- Pieces of the scene ----

engine::Node* DulceDefensa::Slot(int i) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return i < 0 ? nullptr : Hijo(contenedorSlotsSolucion.get(), static_cast<std::size_t>(i));
}

engine::Node* DulceDefensa::Candidato(int j) const {
    return j < 0 ? nullptr : Hijo(contenedorSlotsElegibles.get(), static_cast<std::size_t>(j));
}

engine::Node* DulceDefensa::Misil(int i) const {
    return Hijo(Slot(i), 1);
}

engine::Text* DulceDefensa::NumeroMisil(int i) const {
    return TextoDe(Hijo(Hijo(Misil(i), 0), 0));
}

engine::Text* DulceDefensa::NumeroCandidato(int j) const {
    return TextoDe(Hijo(Hijo(Hijo(Candidato(j), 0), 0), 0));
}

engine::Image* DulceDefensa::Dulce(int i) const {
    engine::Node* dulce = Hijo(Hijo(Slot(i), 0), 0);
    return dulce ? dulce->get<engine::Image>() : nullptr;
}

engine::Node* DulceDefensa::Disparo(int i) const {
    return Hijo(Hijo(Slot(i), 0), 1);
}

// ---- Start and level set-up ----

void DulceDefensa::InicioPropio() {
    // The first puzzle draws from both pools without filling them itself, so they must be full
    // before it is built. From an empty pool the draw loops would take nothing, leaving no sweets
    // chosen and no terms hidden.
    RellenarLista197Al214();
    RellenarLista0Al5();
}

void DulceDefensa::RellenarLista197Al214() {
    listaDel197Al214.clear();
    for (int n = kPrimerDulce; n <= kUltimoDulce; ++n) listaDel197Al214.push_back(n);
}

void DulceDefensa::RellenarLista0Al5() {
    listaDel0Al5.clear();
    for (int n = 0; n < kSlots; ++n) listaDel0Al5.push_back(n);
}

void DulceDefensa::RellenarJuegoInicial(int nivel) {
    // Mode 1 replaces the 40 s handed to the base constructor with 50 s.
    if (dificultadGeneral == 1) time = kRelojRelax;
    if (const auto fila = NivelDeDulceDefensa(dificultadGeneral, nivel)) {
        puntosGanadosPorAcierto = PuntosDelNivel(fila->divisor);
        dificultadOperacion = fila->dificultadOperacion;
        rangoNumeros = fila->rangoNumeros;
        numeroHuecosSolucion = fila->numeroHuecosSolucion;
    }
    // SacarNumerosSolucion leaves the hidden values that SacarNumerosElegibles reads and then
    // clears, so these two cannot be swapped.
    RellenarPanelGrandeConAtacantes();
    SacarNumerosSolucion();
    SacarNumerosElegibles();
}

// ---- The puzzle ----

void DulceDefensa::RellenarListaObjetosAtacantes() {
    listaObjetosElegidos.clear();
    auto& random = app().random();
    for (int i = 0; i < kSlots && !listaDel197Al214.empty(); ++i)
        listaObjetosElegidos.push_back(TomarAlAzar(random, listaDel197Al214));
    // The pool returns to all 18 ids, so a sweet does not repeat within a puzzle but may come back
    // in the next one.
    RellenarLista197Al214();
}

void DulceDefensa::RellenarPanelGrandeConAtacantes() {
    RellenarListaObjetosAtacantes();
    auto& random = app().random();
    for (int i = 0; i < kSlots; ++i) {
        engine::Image* dulce = Dulce(i);
        if (!dulce) continue;
        // The volley leaves the sweets at alpha 0, so a new puzzle has to make them opaque again.
        dulce->color = kBlanco;
        if (static_cast<std::size_t>(i) < listaObjetosElegidos.size())
            dulce->sprite = RutaImagenComun(listaObjetosElegidos[static_cast<std::size_t>(i)]);
        // The upper bound of range is exclusive, hence the + 1: heights run from -400 to 99.
        const int y = random.range(kAlturaDulceMinima, kAlturaDulceMaxima + 1);
        dulce->node().rect().anchoredPosition = {0.f, static_cast<float>(y)};
    }
}

void DulceDefensa::SacarNumerosSolucion() {
    listaSolucion.clear();
    listaNumerosOcultados.clear();
    listaSlotsSolucionOcultados.clear();
    auto& random = app().random();
    const SecuenciaDulceDefensa s = SorteoSecuencia(random, dificultadOperacion, rangoNumeros);
    numeroInicial = s.numeroInicial;
    numeroVariable = s.numeroVariable;
    operacionSumORest = s.operacionSumORest;
    listaSolucion.assign(s.terminos.begin(), s.terminos.end());
    MostrarTerminos();
    // Every slot first goes back to a shown missile that cannot be tapped, which undoes the gaps
    // of the puzzle before. The loop below then opens just the drawn positions.
    for (int i = 0; i < kSlots; ++i) {
        Activar(Misil(i), true);
        Tocable(Slot(i), false);
    }
    // Drawing from a shrinking pool keeps the positions distinct. With terms 3 5 7 9 11 13 and
    // positions 4 and 1 drawn, the hidden values are 11 and 5 and the hidden slots 4 and 1.
    for (int n = 0; n < numeroHuecosSolucion && !listaDel0Al5.empty(); ++n) {
        const int pos = TomarAlAzar(random, listaDel0Al5);
        listaNumerosOcultados.push_back(listaSolucion[static_cast<std::size_t>(pos)]);
        listaSlotsSolucionOcultados.push_back(pos);
        Tocable(Slot(pos), true);
    }
    OcultarHuecos();
    RellenarLista0Al5();
}

void DulceDefensa::SacarNumerosElegibles() {
    auto& random = app().random();
    listaNumerosElegibles = Barajar(random, CandidatosSinBarajar(random, listaNumerosOcultados));
    // The values have served their purpose once the candidates exist. The slot positions stay,
    // because taps and the reset after a wrong answer still need them.
    listaNumerosOcultados.clear();
    // All ten labels are written, so one without a candidate is blanked instead of keeping an old
    // number.
    for (int j = 0; j < kCandidatos; ++j)
        if (engine::Text* numero = NumeroCandidato(j))
            numero->setText(static_cast<std::size_t>(j) < listaNumerosElegibles.size()
                                ? std::to_string(listaNumerosElegibles[static_cast<std::size_t>(j)])
                                : "");
}

void DulceDefensa::MostrarTerminos() {
    for (int i = 0; i < kSlots && static_cast<std::size_t>(i) < listaSolucion.size(); ++i)
        if (engine::Text* numero = NumeroMisil(i))
            numero->setText(std::to_string(listaSolucion[static_cast<std::size_t>(i)]));
}

// The hidden missiles are hidden and hold no number: only a placed one can be judged.
void DulceDefensa::OcultarHuecos() {
    for (int pos : listaSlotsSolucionOcultados) {
        Activar(Misil(pos), false);
        if (engine::Text* numero = NumeroMisil(pos)) numero->setText("");
    }
}

bool DulceDefensa::TodosLosMisilesMostrados() const {
    // Reads each missile's own active flag, which OcultarHuecos clears and a placement sets. A
    // missile missing from the scene counts as not shown, so the check would not start.
    for (int i = 0; i < kSlots; ++i) {
        const engine::Node* misil = Misil(i);
        if (!misil || !misil->activeSelf()) return false;
    }
    return true;
}

// ---- Taps ----

void DulceDefensa::TintarCandidatos() {
    for (int j = 0; j < kCandidatos; ++j) Tintar(Candidato(j), kBlanco);
}

void DulceDefensa::TintarSlots(engine::Color color) {
    for (int i = 0; i < kSlots; ++i) Tintar(Slot(i), color);
}

void DulceDefensa::ObjetoElegibleClicado(const engine::MethodArgs& args) {
    if (!jugando) return;
    const auto j = IndiceDelBoton(args, kCandidatos);
    if (!j) return;
    const engine::Text* numero = NumeroCandidato(*j);
    // The value comes from the label, not from listaNumerosElegibles. A label that yields no
    // integer leaves the earlier selection and its tint as they were.
    const auto valor = numero ? EnteroDeTexto(numero->text()) : std::nullopt;
    if (!valor) return;
    TintarCandidatos();
    Tintar(Candidato(*j), kSeleccionado);
    NumObjetoElegibleClicado = *valor;
    objetoElegibleClicado = true;
    Sonar("seleccion1");
}

// Only a hidden slot takes a number, and a filled one takes a new number until the sixth
// missile shows; each placement uses up the selection.
void DulceDefensa::ObjetoSolucionClicado(const engine::MethodArgs& args) {
    if (!jugando || !objetoElegibleClicado) return;
    const auto i = IndiceDelBoton(args, kSlots);
    if (!i || std::find(listaSlotsSolucionOcultados.begin(), listaSlotsSolucionOcultados.end(),
                        *i) == listaSlotsSolucionOcultados.end())
        return;
    TintarCandidatos();
    Activar(Misil(*i), true);
    if (engine::Text* numero = NumeroMisil(*i))
        numero->setText(std::to_string(NumObjetoElegibleClicado));
    objetoElegibleClicado = false;
    Sonar("seleccion1");
    // With three hidden terms, the third slot to be filled triggers the check; replacing a number
    // before that does not.
    if (TodosLosMisilesMostrados()) ComprobarResultado();
}

void DulceDefensa::ComprobarResultado() {
    bool correcta = listaSolucion.size() == static_cast<std::size_t>(kSlots);
    // Compares label text with the decimal form of each term, so both sides must be formatted
    // alike. The value counts and not the candidate it came from, so equal candidates are
    // interchangeable.
    for (int i = 0; i < kSlots && correcta; ++i) {
        const engine::Text* numero = NumeroMisil(i);
        correcta =
            numero && numero->text() == std::to_string(listaSolucion[static_cast<std::size_t>(i)]);
    }
    if (correcta)
        Acierto();
    else
        Fallo();
}

// ---- Right sequence: the volley, then the next puzzle ----

void DulceDefensa::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    StartRoutine(AciertoActivarDisparo());
    // The two flights need at least 0.45 s, just under this delay, but they last whole frames. At
    // 0.25 s a frame they take three frames, 0.75 s, and this call arrives first.
    Invoke("RellenarPanelNuevo", kEsperaPanelNuevo);
}

void DulceDefensa::MoverDisparos(float altura) {
    for (int i = 0; i < kSlots; ++i)
        if (engine::Node* disparo = Disparo(i)) disparo->rect().anchoredPosition = {0.f, altura};
}

void DulceDefensa::TintarDisparos(engine::Color color) {
    for (int i = 0; i < kSlots; ++i) Tintar(Disparo(i), color);
}

engine::Routine DulceDefensa::AciertoActivarDisparo() {
    EmpezarTransicion();
    descargaEnCurso_ = true;
    for (int i = 0; i < kSlots; ++i) {
        Activar(Disparo(i), true);
        Disparar(Misil(i), "MisilDisparando");
    }
    Sonar("disparoDulceDefensa");
    // First flight: the shots rise while shots and sweets fade out.
    for (float t = 0.f; t < kPrimerVuelo;) {
        t += app().time().deltaTime;
        // The clamp makes the last step land on height 900 and alpha 0 however far t overshoots:
        // 0.32 s also gives 1.
        const float f = std::min(t / kPrimerVuelo, 1.f);
        MoverDisparos(kAlturaVuelo * f);
        TintarDisparos(Transparencia(1.f - f));
        for (int i = 0; i < kSlots; ++i)
            if (engine::Image* dulce = Dulce(i)) dulce->color = Transparencia(1.f - f);
        co_await engine::NextFrame{};
    }
    // Second flight, opaque.
    TintarDisparos(kBlanco);
    // The shots start over from near height 0 and cover the same distance in half the time. The
    // sweets stay transparent until the next puzzle is built.
    for (float t = 0.f; t < kSegundoVuelo;) {
        t += app().time().deltaTime;
        MoverDisparos(kAlturaVuelo * std::min(t / kSegundoVuelo, 1.f));
        co_await engine::NextFrame{};
    }
    for (int i = 0; i < kSlots; ++i) {
        Activar(Disparo(i), false);
        Disparar(Misil(i), "MisilNoDisparando");
    }
    // Cleared before the puzzle is built, so a delayed call that comes later builds at once. If
    // that call has already come, the pending flag has the build done here, and either way it
    // happens once for this volley.
    descargaEnCurso_ = false;
    if (panelPendiente_) ConstruirPanelNuevo();
    co_await engine::NextFrame{};
}

// The delayed call after a right sequence. The next puzzle comes at the later of this call and
// the end of the volley, so a slow frame never lets the volley land on the new puzzle.
void DulceDefensa::RellenarPanelNuevo() {
    if (descargaEnCurso_) {
        panelPendiente_ = true;
        return;
    }
    ConstruirPanelNuevo();
}

void DulceDefensa::ConstruirPanelNuevo() {
    panelPendiente_ = false;
    listaNumerosOcultados.clear();
    listaSlotsSolucionOcultados.clear();
    RellenarLista0Al5();
    RellenarLista197Al214();
    RellenarPanelGrandeConAtacantes();
    SacarNumerosSolucion();
    SacarNumerosElegibles();
    // Closes the transition that AciertoActivarDisparo opened, so it spans both the volley and the
    // whole rebuild.
    AcabarTransicion();
}

// ---- Wrong sequence: the red fade, then the same puzzle with its hidden missiles empty ----

void DulceDefensa::Fallo() {
    Sonar("respuestaIncorrecta");
    TintarSlots(kRojo);
    RestarPuntosFallo();
    StartRoutine(QuitarRojoObjetosSolucion());
}

engine::Routine DulceDefensa::QuitarRojoObjetosSolucion() {
    EmpezarTransicion();
    for (float t = 0.f; t < kFundidoRojo;) {
        t += app().time().deltaTime;
        const float f = std::min(t / kFundidoRojo, 1.f);
        // Green and blue climb together from 0 to 1, taking the slots from red to white: halfway,
        // at 0.375 s, the colour is {1, 0.5, 0.5, 1}.
        TintarSlots({1.f, f, f, 1.f});
        co_await engine::NextFrame{};
    }
    // Writes the right terms into all the missiles, including those the player filled, and the
    // next call blanks the hidden ones. No frame may pass between the two calls, or the answer
    // would show. The candidates are left alone, so the same puzzle can be tried again.
    MostrarTerminos();
    OcultarHuecos();
    AcabarTransicion();
    co_await engine::NextFrame{};
}

}  // namespace quivela
