/*
 * Runs a memory board: PonerTablero draws the pictures, builds the cards, picks the central
 * picture and starts the routine that counts down the observation and closes the covers. Play
 * opens when that routine ends the transition; from then on a tap goes through ObjetoClicado to
 * Acierto or Fallo, and both hand the card to Persiana, the shared open, wait and close routine.
 * listaObjetosElegidos holds the ids still to be found: a hit erases one, the central picture is
 * drawn from the rest, and an empty list brings a new board.
 */
#include "Scripts/Juegos/EncuentraMiPareja.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Scripts/Juegos/EncuentraMiPareja/NivelesEncuentraMiPareja.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

namespace {

constexpr char kCartaVacia[] = "Imagenes/EmptyCard";
constexpr char kTapaCarta[] = "Imagenes/ccarta";
constexpr float kLadoImagen = 200.f;
constexpr float kCerrarPorSegundo = 5.f;  // a full cover in 0.2 s
constexpr float kAbrirPorSegundo = 3.f;   // a full opening in 1/3 s
constexpr float kEsperaFallo = 0.5f;
// Shorter than the 1/3 s of a full opening, so a found card that was fully covered starts closing
// as soon as it is open.
constexpr float kEsperaAciertoCubierta = 0.2f;
constexpr float kEsperaAciertoVaciada = 0.5f;
constexpr float kEsperaDemostracion = 6.f;
constexpr float kEsperaCentralDemostracion = 2.f;
constexpr std::size_t kCartaAbiertaDemostracion = 2;
constexpr float kEscalaMaximaTablero = 1.6f;  // small boards grow to use the room
constexpr float kHuecoTablero = 40.f;         // between the central picture and the board
constexpr float kLatido = 0.3f;               // a found card's pulse
constexpr float kAmplitudLatido = 0.12f;

void Mostrar(const engine::Handle<engine::Node>& nodo, bool visible) {
    if (nodo) nodo->setActive(visible);
}

// A card counts as gone once its destruction is pending, even while its handle still resolves. The
// cover routines ask again after a suspension, because a refill can fall in between.
bool Viva(const engine::Handle<engine::Node>& carta) {
    return carta && !carta->destroyPending();
}

// Columns of a board of n cards: 2 x 2, then three columns up to 9, four up to 12, then five.
int Columnas(int n) {
    // Ten cards get four columns, in rows of 4, 4 and 2.
    if (n <= 4) return 2;
    if (n <= 9) return 3;
    if (n <= 12) return 4;
    return 5;
}

// One frame of a card's cover moving at `porSegundo` (closing above 0, opening below): false,
// moving nothing, when the card is gone or its cover is already at that end.
bool MoverTapa(const engine::Handle<engine::Node>& carta, float porSegundo, float dt) {
    if (!Viva(carta)) return false;
    engine::Image* tapa = EncuentraMiPareja::Tapa(*carta);
    if (!tapa) return false;
    const float fill = tapa->fillAmount();
    // Each direction tests its own end, so a half-open cover can be driven either way. The result
    // depends on the fill and not on the step: a frame of 0 s still returns true and keeps the
    // caller's loop waiting.
    if (porSegundo > 0.f ? fill >= 1.f : fill <= 0.f) return false;
    tapa->setFillAmount(fill + porSegundo * dt);
    return true;
}

void PonerBoton(engine::Node& carta, bool activo) {
    if (auto* boton = carta.get<engine::Button>()) boton->interactable = activo;
}

}  // namespace

EncuentraMiPareja::EncuentraMiPareja()
    : ControladorJuego({.nombre = "EncuentraMiPareja", .reloj = 40.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoCentral", contenedorObjetoCentral);
    field("memorizaText", memorizaText);
    field("barraMemoriza", barraMemoriza, true);
    field("ObjetoCentralTutorial", ObjetoCentralTutorial);
    fieldList("listaCartasObjCentralesTutorial", listaCartasObjCentralesTutorial);
}

void EncuentraMiPareja::InicioPropio() {
    RellenarListasIntsObjetos(kObjetosTotales);
}

engine::Image* EncuentraMiPareja::Tapa(const engine::Node& carta) {
    return carta.childCount() > 1 ? carta.child(1)->get<engine::Image>() : nullptr;
}

// ---- Picture lists ----

void EncuentraMiPareja::RellenarListasIntsObjetos(int count) {
    listaObjetosTotalesInt.clear();
    copiaListaObjetosTotalesInt.clear();
    for (int id = 1; id <= count; ++id) listaObjetosTotalesInt.push_back(id);
}

void EncuentraMiPareja::RellenarListaObjetosElegidos(int count) {
    SorteoDistinto(app().random(), listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                   listaObjetosElegidos, count);
}

int EncuentraMiPareja::SorteoObjetoCentral() {
    // With nothing left to find, the last id is kept and no draw is made from an empty list.
    if (listaObjetosElegidos.empty()) return objetoCentralOld;
    objetoCentralOld = ElementoSinRepetir(app().random(), listaObjetosElegidos, objetoCentralOld);
    return objetoCentralOld;
}

void EncuentraMiPareja::MostrarObjetoCentral() {
    objetoElegido = SorteoObjetoCentral();
    if (contenedorObjetoCentral) contenedorObjetoCentral->sprite = RutaImagenComun(objetoElegido);
}

void EncuentraMiPareja::MostrarMarcoCentral(bool visible) {
    if (contenedorObjetoCentral)
        if (engine::Node* marco = contenedorObjetoCentral->node().parent())
            marco->setActive(visible);
}

// ---- Boards ----

void EncuentraMiPareja::RellenarJuegoInicial(int nivel) {
    // These values stay in the fields for the whole play: a refill calls PonerTablero directly and
    // reuses them without reading the level again.
    const NivelEncuentraMiPareja fila = NivelDeEncuentraMiPareja(dificultadGeneral, nivel);
    tiempoObservacion = fila.observacion;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroObjetosPanel = fila.cartas;
    destapadaTrasAcierto = fila.vaciarTrasAcierto;
    PonerTablero();
}

void EncuentraMiPareja::PonerTablero() {
    // Observation and covering hold the clock and taps until the covering step ends.
    EmpezarTransicion();
    // The draw comes first: the cards are built from listaObjetosElegidos, and the central picture
    // is picked from it further down.
    RellenarListaObjetosElegidos(numeroObjetosPanel);
    if (contenedorObjetosJuego) {
        for (int id : listaObjetosElegidos) {
            DisenoCelda diseno;
            diseno.nombre = "Carta";
            diseno.sprite = kCartaVacia;
            diseno.imagen.emplace();
            diseno.imagen->sprite = RutaImagenComun(id);
            diseno.imagen->tamano = {kLadoImagen, kLadoImagen};
            engine::Node& carta =
                CrearCelda(*contenedorObjetosJuego, diseno,
                           [this](engine::Node& pulsada) { ObjetoClicado(pulsada); });
            // Added after the cell's own picture, the cover becomes child 1, the position that
            // Tapa() reads.
            engine::Node& tapa = carta.createChild("Tapa");
            auto& imagen = tapa.add<engine::Image>();
            imagen.sprite = kTapaCarta;
            // The cover lies over the card and must let taps through to its button.
            imagen.raycastTarget = false;
            imagen.fillMethod = engine::FillMethod::Vertical;
            imagen.fillOrigin = 1;  // grows down from the top edge
            // Starts fully open, so the picture can be seen during the observation.
            imagen.setFillAmount(0.f);
            tapa.rect().sizeDelta = {kLadoImagen, kLadoImagen};
            listaCartasObjCentrales.push_back(carta.handle());
        }
        AjustarRejilla(*contenedorObjetosJuego, numeroObjetosPanel, Columnas(numeroObjetosPanel),
                       kEscalaMaximaTablero);
        ColocarTablero();
    }
    MostrarObjetoCentral();
    // The routine takes its own copy of the handles, since it outlives this call and a refill
    // clears the member list.
    StartRoutine(BajarPersianaTodasCartas(listaCartasObjCentrales, tiempoObservacion));
}

void EncuentraMiPareja::ScreenResized() {
    // ColocarTablero reads the container without a null test, so its callers make that test first.
    if (contenedorObjetosJuego && contenedorObjetosJuego->childCount() > 0) ColocarTablero();
}

// The central picture (or the memorize label before it) and the board share the height
// under the game bar.
void EncuentraMiPareja::ColocarTablero() {
    engine::Node* panel = contenedorObjetosJuego->parent();
    const engine::Node* barra = panel ? panel->findDescendant("barraJuego") : nullptr;
    engine::Node* marco =
        contenedorObjetoCentral ? contenedorObjetoCentral->node().parent() : nullptr;
    if (!barra || !marco) return;
    EquilibrarBajoCabecera(*barra, *marco, *contenedorObjetosJuego, kHuecoTablero);
    // Read after the balancing has placed the frame, so the label stands at the height where the
    // central picture will appear.
    if (memorizaText) memorizaText->rect().anchoredPosition.y = marco->rect().anchoredPosition.y;
}

void EncuentraMiPareja::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    numeroObjetosPanel = numeroObjetos;
    // The old cards and their handles go together, before PonerTablero appends the new ones to the
    // same list.
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    listaCartasObjCentrales.clear();
    MostrarMarcoCentral(false);
    Mostrar(memorizaText, true);
    PonerTablero();
}

engine::Routine EncuentraMiPareja::BajarPersianaTodasCartas(
    std::vector<engine::Handle<engine::Node>> cartas, float delayTime) {
    // The observation: the bar runs down with the time left.
    for (float t = 0.f; t < delayTime; t += TiempoDeJuego()) {
        // A delayTime of 0 skips the loop, so the division never meets a zero divisor. With 8 s,
        // the bar stands at 0.75 after 2 s.
        if (barraMemoriza) barraMemoriza->setFillAmount(1.f - t / delayTime);
        co_await engine::NextFrame{};
    }
    if (barraMemoriza) barraMemoriza->setFillAmount(0.f);
    // One cover must finish before the next starts: five cards at 0.2 s each add about 1 s to the
    // observation. A card that is gone ends its inner loop at once.
    for (const auto& carta : cartas)
        while (MoverTapa(carta, kCerrarPorSegundo, TiempoDeJuego())) co_await engine::NextFrame{};
    Mostrar(memorizaText, false);
    MostrarMarcoCentral(true);
    // Ends the hold begun in PonerTablero. It comes after the label has given way to the central
    // picture, so taps count only once the target is shown.
    AcabarTransicion();
}

// ---- Taps ----

void EncuentraMiPareja::ObjetoClicado(engine::Node& carta) {
    if (!jugando || carta.destroyPending()) return;
    // A found card is switched off at its hit.
    if (auto* boton = carta.get<engine::Button>(); boton && !boton->interactable) return;
    const engine::Image* objeto = ImagenHija(carta);
    if (!objeto) return;
    // A picture's sprite name is its id in decimal: the card with sprite "12" is a hit when
    // objetoElegido is 12.
    if (objeto->spriteName() == std::to_string(objetoElegido))
        Acierto(carta);
    else
        Fallo(carta);
}

void EncuentraMiPareja::Acierto(engine::Node& carta) {
    Sonar("respuestaCorrecta");
    if (const engine::Image* objeto = ImagenHija(carta)) {
        // The id leaves the list at the tap, not when the cover routine ends, so TrasAcierto picks
        // the next picture among the ids still to be found.
        auto pos = std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(),
                             IdDeImagen(*objeto));
        if (pos != listaObjetosElegidos.end()) listaObjetosElegidos.erase(pos);
    }
    // Blocks a second hit on this card while its routine runs and, on covered levels, after it has
    // closed again.
    PonerBoton(carta, false);
    persianas_.Empezar(
        carta, destapadaTrasAcierto
                   ? QuitarImagen(carta.handle(), kEsperaAciertoVaciada)
                   : BajarPersianaUnaCartaTrasAcierto(carta.handle(), kEsperaAciertoCubierta));
    SumarPuntosAcierto();
}

void EncuentraMiPareja::Fallo(engine::Node& carta) {
    Sonar("respuestaIncorrecta");
    // The button stays on, so the card can be tapped again at any point of this routine; the new
    // tap's routine then takes its place.
    persianas_.Empezar(carta, BajarPersianaUnaCarta(carta.handle(), kEsperaFallo));
    RestarPuntosFallo();
}

// ---- Cover routines ----

engine::Routine EncuentraMiPareja::Persiana(engine::Handle<engine::Node> carta, float espera,
                                            bool cerrar, bool latido,
                                            std::function<void(engine::Node&)> alFinal) {
    // The opening, and the wait from the tap: the cover closes only once it is open.
    for (float t = 0.f;; t += TiempoDeJuego()) {
        if (!Viva(carta)) co_return;
        if (latido) {
            // Half a sine wave: the scale is 1 at the tap, peaks at 1.12 after 0.15 s and is back
            // at 1 from 0.3 s on.
            const float k = std::min(t / kLatido, 1.f);
            const float escala = 1.f + kAmplitudLatido * std::sin(std::numbers::pi_v<float> * k);
            carta->rect().scale = {escala, escala};
        }
        // The cover is moved before the wait is tested, and both must be over to leave the loop. A
        // miss on a closed card opens it in about 0.33 s, holds it open until 0.5 s and has it
        // covered again at about 0.7 s.
        if (!MoverTapa(carta, -kAbrirPorSegundo, TiempoDeJuego()) && t >= espera) break;
        co_await engine::NextFrame{};
    }
    // Needed when the loop ends inside the pulse: a card that was already open, with a wait of 0.2
    // s, leaves at a scale of about 1.10.
    carta->rect().scale = {1.f, 1.f};
    if (cerrar)
        while (MoverTapa(carta, kCerrarPorSegundo, TiempoDeJuego())) co_await engine::NextFrame{};
    // Runs last because it may refill the board and so destroy this very card.
    if (alFinal && Viva(carta)) alFinal(*carta);
}

engine::Routine EncuentraMiPareja::BajarPersianaUnaCarta(engine::Handle<engine::Node> carta,
                                                         float delayTime) {
    return Persiana(std::move(carta), delayTime, true, false, {});
}

engine::Routine EncuentraMiPareja::BajarPersianaUnaCartaTrasAcierto(
    engine::Handle<engine::Node> carta, float delayTime) {
    return Persiana(std::move(carta), delayTime, true, true,
                    [this](engine::Node&) { TrasAcierto(); });
}

engine::Routine EncuentraMiPareja::QuitarImagen(engine::Handle<engine::Node> carta,
                                                float delayTime) {
    return Persiana(std::move(carta), delayTime, false, true, [this](engine::Node& c) {
        // The cover stays open on these levels, so the blank face is what marks the card as found.
        if (engine::Image* objeto = ImagenHija(c)) objeto->sprite = kCartaVacia;
        TrasAcierto();
    });
}

// The found card is already off; a refill destroys it and draws the next board's picture.
void EncuentraMiPareja::TrasAcierto() {
    // A cover routine that finishes after the end of the play must not deal another board or
    // change the central picture.
    if (acabado) return;
    if (listaObjetosElegidos.empty())
        RellenarPanelGrandeDeNuevo(numeroObjetosPanel);
    else
        MostrarObjetoCentral();
}

// ---- How to play ----

void EncuentraMiPareja::AlMostrarComoJugar() {
    // Showing the panel again during a demonstration leaves the running one alone instead of
    // starting a second on the same cards.
    if (demostracion_ && IsRoutineRunning(demostracion_)) return;
    demostracion_ = StartRoutine(
        BajarPersianaTodasCartasTutorial(listaCartasObjCentralesTutorial, kEsperaDemostracion));
}

// Only the how-to-play panel's own pieces: the play panel's labels stay as they are.
engine::Routine EncuentraMiPareja::BajarPersianaTodasCartasTutorial(
    std::vector<engine::Handle<engine::Node>> cartas, float delayTime) {
    co_await EsperaJuego(delayTime);
    for (const auto& carta : cartas)
        while (MoverTapa(carta, kCerrarPorSegundo, TiempoDeJuego())) co_await engine::NextFrame{};
    Mostrar(ObjetoCentralTutorial, true);
    co_await EsperaJuego(kEsperaCentralDemostracion);
    // The size is tested before indexing: with two tutorial cards or fewer, none is opened again.
    if (cartas.size() > kCartaAbiertaDemostracion) {
        const auto& carta = cartas[kCartaAbiertaDemostracion];
        while (MoverTapa(carta, -kAbrirPorSegundo, TiempoDeJuego())) co_await engine::NextFrame{};
    }
}

}  // namespace quivela
