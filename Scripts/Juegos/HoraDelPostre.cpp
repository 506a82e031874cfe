/*
 * Runs a tapping game in which the player must avoid pictures already tapped in the round.
 * InicioPropio fills the number pools, which RellenarJuegoInicial then needs in order to draw
 * pictures and lay them on slots. From there ObjetoClicado drives play: a new picture scores and
 * deals the board again with one more, while a repeat or a full board goes through
 * EmpezarFinDeRonda. That starts the MostrarFinDeRonda coroutine, which replays
 * listaObjetosPulsados and then shows the button or ends the game. BotonSiguienteRonda resets the
 * lists and deals the next round.
 */
#include "Scripts/Juegos/HoraDelPostre.hpp"

#include <algorithm>

#include "Scripts/Juegos/HoraDelPostre/NivelesHoraDelPostre.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kPaso = 0.25f;        // between the strip's pictures and marks
constexpr float kVueloCuenta = 1.2f;  // the count's flight to its indicator
constexpr int kColumnasTablero = 6;
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";
const engine::Color kIndicadorHecho{0, 1, 0, 0.5f};
// The round being played stands out in the game's accent; rounds to come stay white.
const engine::Color kIndicadorActual = engine::Color::from8(0xC2, 0x41, 0x0C);
const engine::Color kIndicadorPorJugar{1, 1, 1, 1};
const engine::Color kCuentaHecha = engine::Color::from8(43, 36, 56);

// A node that is not bound is skipped, so callers need no null checks of their own.
void Mostrar(const engine::Handle<engine::Node>& nodo, bool visible) {
    if (nodo) nodo->setActive(visible);
}

// Picture and slot numbers start at 1, not 0: n = 3 gives 1, 2, 3, and n = 0 gives an empty list.
std::vector<int> DelUnoAl(int n) {
    std::vector<int> lista;
    for (int i = 1; i <= n; ++i) lista.push_back(i);
    return lista;
}

}  // namespace

HoraDelPostre::HoraDelPostre()
    : ControladorJuego(
          {.nombre = "HoraDelPostre", .reloj = std::nullopt, .fallo = PoliticaFallo::SinPuntos}) {
    // The strings are the registered names, separate from the C++ identifiers, so renaming a
    // member does not rename its entry. ObjetoClicado is absent because each slot gets it as a
    // callback when it is created.
    field("contenedorObjetoCentral", contenedorObjetoCentral);
    field("contenedorObjFinalRonda", contenedorObjFinalRonda);
    field("contenedorAciertosFallos", contenedorAciertosFallos);
    field("tituloMemoriza", tituloMemoriza);
    field("tituloCoincide", tituloCoincide);
    field("tituloPanelCompleto", tituloPanelCompleto);
    field("botonSiguienteRonda", botonSiguienteRonda);
    method("BotonSiguienteRonda", [this] { BotonSiguienteRonda(); });
    method("BotonEmpezar", [this] { BotonEmpezar(); });
}

void HoraDelPostre::InicioPropio() {
    numeroMonedasADar = 1;
    RellenarListasIntsdel1al83();
    RellenarListasHuecosIntsdel1Al30();
    numeroRondaJugando = 1;
}

// The slots must exist before PonerFigurasIniciales runs, since a picture whose slot is not found
// is skipped. The slot pool is not refilled here; with an empty pool nothing would be placed.
void HoraDelPostre::RellenarJuegoInicial(int nivel) {
    const NivelHoraDelPostre fila = NivelDeHoraDelPostre(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    // ActivarHuecosAciertosFallos and MarcarRondaActual each stop at their own literal 4, so a
    // change in the number of rounds has to reach them too.
    numeroRondas = 4;
    numeroObjetosElegibles = fila.elegibles;
    ActivarHuecosAciertosFallos();
    MarcarRondaActual();
    RellenamosPanelJuegoConHuecos();
    RellenarListaObjetosElegidos(numeroObjetosElegibles);
    PonerFigurasIniciales();
}

// ---- Lists ----

void HoraDelPostre::RellenarListasIntsdel1al83() {
    lista1Al83 = DelUnoAl(kImagenes);
    copiaLista1Al83 = lista1Al83;
}

// Holds the slot numbers 1 to kHuecos, so 42 of them. PonerFigurasIniciales takes slots from the
// copy, which is why it has to be renewed before each new layout.
void HoraDelPostre::RellenarListasHuecosIntsdel1Al30() {
    listaHuecosPanelInt = DelUnoAl(kHuecos);
    copiaListaHuecosPanelInt = listaHuecosPanelInt;
}

void HoraDelPostre::RellenarListasDeNuevo() {
    RellenarListasIntsdel1al83();
    RellenarListasHuecosIntsdel1Al30();
    listaObjetosPulsados.clear();
}

void HoraDelPostre::RellenarListaObjetosElegidos(int n) {
    SorteoDistinto(app().random(), lista1Al83, copiaLista1Al83, listaObjetosElegidos, n);
}

void HoraDelPostre::MeterUnOBjMasEnListaElegidos() {
    // With 83 pictures and a round that ends before 42 are chosen, the pool does not run out; the
    // check covers a call made before the lists are filled.
    if (copiaLista1Al83.empty()) return;
    listaObjetosElegidos.push_back(TomarAlAzar(app().random(), copiaLista1Al83));
}

// ---- Board ----

// The slots are made once per scene: a second Jugar keeps them.
void HoraDelPostre::RellenamosPanelJuegoConHuecos() {
    if (!contenedorObjetoCentral || !listaHuecosPanelGO.empty()) return;
    auto& random = app().random();
    for (int n = 1; n <= kHuecos; ++n) {
        DisenoCelda diseno;
        diseno.nombre = "Hueco" + std::to_string(n);
        diseno.color = {1, 1, 1, 0};
        diseno.alBajarElDedo = false;  // no clock: a finger may still slide off a wrong picture
        diseno.imagen.emplace();
        diseno.imagen->giro = static_cast<float>(random.range(0, 361));
        diseno.imagen->visible = false;
        engine::Node& hueco = CrearCelda(*contenedorObjetoCentral, diseno,
                                         [this](engine::Node& h) { ObjetoClicado(h); });
        // Slot n ends up at index n - 1, and PonerFigurasIniciales relies on that order to find
        // it.
        listaHuecosPanelGO.push_back(hueco.handle());
    }
    // 42 slots in 6 columns make 7 rows.
    AjustarRejilla(*contenedorObjetoCentral, kHuecos, kColumnasTablero);
}

// Hides the picture inside each slot, not the slot itself. ObjetoClicado ignores a slot whose
// picture is hidden, so an emptied slot cannot score.
void HoraDelPostre::OcultarElementosPanel() {
    for (const auto& hueco : listaHuecosPanelGO)
        if (hueco && hueco->childCount() > 0) hueco->child(0)->setActive(false);
}

// Gives each chosen picture a random slot from copiaListaHuecosPanelInt. Pictures shown earlier
// are not cleared here, so callers that lay out a used board call OcultarElementosPanel first.
void HoraDelPostre::PonerFigurasIniciales() {
    auto& random = app().random();
    for (int id : listaObjetosElegidos) {
        if (copiaListaHuecosPanelInt.empty()) return;
        const int n = TomarAlAzar(random, copiaListaHuecosPanelInt);
        // Slot 1 is index 0 and slot 42 is index 41; a number beyond the created slots gives an
        // empty handle, and that picture is passed over.
        const auto& hueco = listaHuecosPanelGO.size() >= static_cast<std::size_t>(n)
                                ? listaHuecosPanelGO[static_cast<std::size_t>(n - 1)]
                                : engine::Handle<engine::Node>{};
        engine::Image* imagen = hueco ? ImagenHija(*hueco) : nullptr;
        if (!imagen) continue;
        imagen->sprite = RutaImagenComun(id);
        imagen->node().setActive(true);
    }
}

// Starting again from all 42 slots lets the pictures spread over the whole board; a picture may by
// chance draw the slot it just left.
void HoraDelPostre::RellenarPanelDeNuevo() {
    RellenarListasHuecosIntsdel1Al30();
    OcultarElementosPanel();
    Mostrar(tituloPanelCompleto, false);
    PonerFigurasIniciales();
}

void HoraDelPostre::RellenarPanelConUnObjMas() {
    MeterUnOBjMasEnListaElegidos();
    OcultarElementosPanel();
    // The list grows by one on each correct tap, so an equality test cannot step over the limit.
    // With 5 starting pictures the limit is 42 - 5 = 37, reached on the 32nd correct tap; with 2
    // it is 40, on the 38th.
    if (static_cast<int>(listaObjetosElegidos.size()) + numeroObjetosElegibles == kHuecos)
        FalloPorPanelCompleto();
    else
        RellenarPanelDeNuevo();
}

// ---- Taps ----

bool HoraDelPostre::SeHabiaClicadoEsteObj(const engine::Node& hueco) const {
    const engine::Image* imagen = ImagenHija(hueco);
    if (!imagen) return false;
    const int id = IdDeImagen(*imagen);
    return std::find(listaObjetosPulsados.begin(), listaObjetosPulsados.end(), id) !=
           listaObjetosPulsados.end();
}

// Only a shown picture on the shown board answers; a repeat is told by the picture, never by
// the slot it stood on.
void HoraDelPostre::ObjetoClicado(engine::Node& hueco) {
    // EmpezarFinDeRonda hides the board's container, so this test also drops taps that arrive
    // while a round end is playing.
    if (acabado || !contenedorObjetoCentral || !contenedorObjetoCentral->activeInHierarchy())
        return;
    engine::Image* imagen = ImagenHija(hueco);
    if (!imagen || !imagen->node().activeSelf()) return;
    const int id = IdDeImagen(*imagen);
    // Picture numbers start at 1, so zero or less is no picture and must not enter the list of
    // taps.
    if (id <= 0) return;
    // Asked before the push: afterwards the tap would find itself in the list and every picture
    // would count as a repeat.
    const bool repetida = SeHabiaClicadoEsteObj(hueco);
    // The repeat is stored too, because MostrarFinDeRonda takes the last entry as the picture to
    // mark.
    listaObjetosPulsados.push_back(id);
    if (repetida) {
        Fallo();
    } else {
        Acierto();
        RellenarPanelConUnObjMas();
    }
}

void HoraDelPostre::Acierto() {
    SumarPuntosAcierto();
}

void HoraDelPostre::Fallo() {
    Sonar("respuestaIncorrecta");
    EmpezarFinDeRonda(true, tituloCoincide.get());
}

// Ends the round as a success despite its name: it plays the correct-answer sound and asks for no
// miss marks. The tap that led here has already been scored by Acierto.
void HoraDelPostre::FalloPorPanelCompleto() {
    Sonar("respuestaCorrecta");
    EmpezarFinDeRonda(false, tituloPanelCompleto.get());
}

void HoraDelPostre::EmpezarFinDeRonda(bool marcas, engine::Node* titulo) {
    Mostrar(contenedorObjetoCentral, false);
    Mostrar(contenedorObjFinalRonda, true);
    Mostrar(tituloMemoriza, false);
    if (titulo) titulo->setActive(true);
    StartRoutine(marcas ? PonerFigurasPanelFinal() : PonerFigurasPanelFinalCompleto());
}

// ---- Round ends ----

engine::Routine HoraDelPostre::PonerFigurasPanelFinal() {
    return MostrarFinDeRonda(true);
}

engine::Routine HoraDelPostre::PonerFigurasPanelFinalCompleto() {
    return MostrarFinDeRonda(false);
}

void HoraDelPostre::OcultarElementosPanelFinal() {
    for (const auto& imagen : listaHuecosPanelFinalGO)
        if (imagen) imagen->destroy();
    listaHuecosPanelFinalGO.clear();
}

// The caller must have checked contenedorObjFinalRonda, which is dereferenced here. A repeated id
// gives two nodes of the same name, so the strip is tracked by handle and in tap order.
engine::Node& HoraDelPostre::CrearImagenTira(int id) {
    engine::Node& nodo = contenedorObjFinalRonda->createChild("Tira" + std::to_string(id));
    auto& imagen = nodo.add<engine::Image>();
    imagen.sprite = RutaImagenComun(id);
    imagen.raycastTarget = false;
    imagen.preserveAspect = true;
    nodo.rect().sizeDelta = {160, 160};
    listaHuecosPanelFinalGO.push_back(nodo.handle());
    return nodo;
}

void HoraDelPostre::MarcarFallo(engine::Node& imagenTira) {
    engine::Node& marca = imagenTira.createChild("MarcaFallo");
    auto& imagen = marca.add<engine::Image>();
    imagen.sprite = kMarcaFallo;
    imagen.raycastTarget = false;
    auto& rect = marca.rect();
    // Anchored to the picture's top-right corner and pulled 20 units inwards on both axes.
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-20, -20};
    rect.sizeDelta = {60, 60};
}

// Every wait holds while the pause panel is up.
engine::Routine HoraDelPostre::MostrarFinDeRonda(bool marcas) {
    OcultarElementosPanelFinal();
    // The coroutine keeps its own copy, so the strip and the count stay consistent if the member
    // list is cleared during one of the waits.
    const std::vector<int> pulsados = listaObjetosPulsados;
    for (int id : pulsados) {
        co_await EsperaJuego(kPaso);
        if (contenedorObjFinalRonda) CrearImagenTira(id);
        co_await engine::NextFrame{};
    }
    if (marcas && !pulsados.empty()) {
        co_await EsperaJuego(kPaso);
        if (auto& ultima = listaHuecosPanelFinalGO.back()) MarcarFallo(*ultima);
        co_await EsperaJuego(kPaso);
        // The strip follows tap order, so an index in pulsados is also an index in the strip. For
        // taps 7, 12, 7 the last picture is marked first, then the search for 7 stops at index 0
        // and marks that one.
        const auto primera = std::find(pulsados.begin(), pulsados.end(), pulsados.back());
        const auto i = static_cast<std::size_t>(primera - pulsados.begin());
        if (i < listaHuecosPanelFinalGO.size() && listaHuecosPanelFinalGO[i])
            MarcarFallo(*listaHuecosPanelFinalGO[i]);
    }
    co_await EsperaJuego(2 * kPaso);
    // Counts taps, the repeat included: 7, 12, 7 gives 3.
    const int cuenta = static_cast<int>(pulsados.size());
    if (engine::Node* indicador = IndicadorDeRonda()) {
        // Nodes may go away between frames, so after a wait both ends of the flight are reached
        // through handles and tested again, not through the raw pointer.
        const engine::Handle<engine::Node> hasta = indicador->handle();
        const engine::Handle<engine::Node> vuelo = CrearCuentaVolando(cuenta);
        const engine::Vec2 desde = vuelo ? vuelo->worldPosition() : engine::Vec2{};
        const engine::Vec2 destino = indicador->worldPosition();
        // The position is interpolated on a straight line: at s = 0.6 of 1.2 seconds, k is 0.5 and
        // the count is halfway. The loop can stop just short of the target, which goes unseen
        // because the number is then hidden and written on the indicator.
        for (float s = 0.f; vuelo && s < kVueloCuenta; s += TiempoDeJuego()) {
            const float k = std::clamp(s / kVueloCuenta, 0.f, 1.f);
            vuelo->setWorldPosition(desde + (destino - desde) * k);
            co_await engine::NextFrame{};
        }
        if (vuelo) vuelo->setActive(false);
        if (hasta) PonerCuentaEnIndicador(*hasta, cuenta);
    }
    co_await EsperaJuego(2 * kPaso);
    // numeroRondaJugando is still the round just finished, as it only advances in
    // RellenarInicioRonda. With 4 rounds, the end of round 4 finishes the game and rounds 1 to 3
    // show the button.
    if (numeroRondaJugando >= numeroRondas)
        AcabarJuego();
    else
        Mostrar(botonSiguienteRonda, true);
    co_await engine::NextFrame{};
}

// Round 1 maps to child 0. Null means there is no indicator for the round, and the caller then
// skips the flight of the count.
engine::Node* HoraDelPostre::IndicadorDeRonda() const {
    const int i = numeroRondaJugando - 1;
    if (!contenedorAciertosFallos || i < 0 ||
        i >= static_cast<int>(contenedorAciertosFallos->childCount()))
        return nullptr;
    return contenedorAciertosFallos->child(static_cast<std::size_t>(i));
}

// The round's count, made at the bottom-right corner of the play panel's layer (child 2).
engine::Handle<engine::Node> HoraDelPostre::CrearCuentaVolando(int cuenta) {
    if (!panelJuego || panelJuego->childCount() <= 2) return {};
    engine::Node& vuelo = panelJuego->child(2)->createChild("CuentaRonda");
    auto& rect = vuelo.rect();
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {600, 600};
    auto& texto = vuelo.add<engine::Text>();
    texto.font = fuenteText;
    texto.color = {0, 0, 0, 1};
    texto.autoSize = true;
    texto.maxSize = texto.fontSize = 150;
    texto.align = engine::HAlign::Center;
    texto.valign = engine::VAlign::Middle;
    texto.bold = true;
    texto.raycastTarget = false;
    texto.setText(std::to_string(cuenta));
    return vuelo.handle();
}

// The indicator shows the count and turns green.
void HoraDelPostre::PonerCuentaEnIndicador(engine::Node& indicador, int cuenta) {
    // The label sits two levels down, in the first child of the first child, while the background
    // image is on the indicator itself. Either may be missing without affecting the other.
    if (indicador.childCount() > 0 && indicador.child(0)->childCount() > 0)
        if (auto* etiqueta = indicador.child(0)->child(0)->get<engine::Text>()) {
            etiqueta->setText(std::to_string(cuenta));
            etiqueta->color = kCuentaHecha;
        }
    if (auto* fondo = indicador.get<engine::Image>()) fondo->color = kIndicadorHecho;
}

// ---- Rounds ----

void HoraDelPostre::ActivarHuecosAciertosFallos() {
    if (!contenedorAciertosFallos) return;
    for (std::size_t i = 0; i < 4 && i < contenedorAciertosFallos->childCount(); ++i)
        contenedorAciertosFallos->child(i)->setActive(true);
}

// Only from the shown button: a round end shows it as its last step.
void HoraDelPostre::BotonSiguienteRonda() {
    // The button is hidden again below, so a second press in a row is refused and cannot skip a
    // round.
    if (acabado || !botonSiguienteRonda || !botonSiguienteRonda->activeSelf()) return;
    Mostrar(contenedorObjFinalRonda, false);
    Mostrar(contenedorObjetoCentral, true);
    Mostrar(tituloCoincide, false);
    Mostrar(tituloMemoriza, true);
    Mostrar(botonSiguienteRonda, false);
    RellenarInicioRonda();
}

// Resetting the lists comes first: it forgets the taps, so last round's pictures count as new, and
// it refills the slot pool that the previous layout used up. The round number advances before
// MarcarRondaActual reads it.
void HoraDelPostre::RellenarInicioRonda() {
    RellenarListasDeNuevo();
    RellenarListaObjetosElegidos(numeroObjetosElegibles);
    OcultarElementosPanel();
    PonerFigurasIniciales();
    ++numeroRondaJugando;
    MarcarRondaActual();
}

// The indicators show no round numbers, so that the counts set on them read as counts: the
// current round's is in the accent, those to come white, those played keep their count.
void HoraDelPostre::MarcarRondaActual() {
    if (!contenedorAciertosFallos) return;
    for (std::size_t i = 0; i < 4 && i < contenedorAciertosFallos->childCount(); ++i) {
        const int ronda = static_cast<int>(i) + 1;
        // In round 3 the first two indicators are left as they are, the third takes the accent and
        // the fourth turns white.
        if (ronda < numeroRondaJugando) continue;
        if (auto* fondo = contenedorAciertosFallos->child(i)->get<engine::Image>())
            fondo->color = ronda == numeroRondaJugando ? kIndicadorActual : kIndicadorPorJugar;
    }
}

// Swaps the titles and nothing more; ObjetoClicado does not wait for it.
void HoraDelPostre::BotonEmpezar() {
    Mostrar(tituloMemoriza, false);
    Mostrar(tituloCoincide, true);
}

}  // namespace quivela
