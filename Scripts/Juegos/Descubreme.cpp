/*
 * Runs a code-breaking game: the player paints a row with palette colours, checks it against a
 * hidden code and gets a mark for each position. A palette tap sets colorSeleccionado, a slot tap
 * paints the current row, and Comprobar marks the row and either moves on to the next attempt or
 * starts a reveal. The reveal uncovers the code, scores it and deals a new board unless play has
 * ended. The board lives in plain arrays and counters; the Dibujar methods copy it to the scene,
 * so a change of state has to be followed by the matching redraw.
 */
#include "Scripts/Juegos/Descubreme.hpp"

#include <algorithm>

#include "Scripts/Juegos/Descubreme/NivelesDescubreme.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

// A reveal waits once before, once after each position and once at the end: a code of 4 takes 1 +
// 4 x 0.25 + 1 = 3.
constexpr float kEsperaReveladoInicio = 1.f;
constexpr float kEsperaPorPosicion = 0.25f;
constexpr float kEsperaReveladoFin = 1.f;

constexpr char kContornoGris[] = "Imagenes/Juegos/Descubreme/ContornoGrisDescubreme";
constexpr char kContorno[] = "Imagenes/Juegos/Descubreme/ContornoDescubreme";
constexpr char kMarcaRelleno[] = "Imagenes/Juegos/Descubreme/RellenoDescubreme";
constexpr char kMarcaExacta[] = "Imagenes/Juegos/Descubreme/AciertoRombo";
constexpr char kMarcaCasi[] = "Imagenes/Juegos/Descubreme/CasiRombo";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/Descubreme/FalloRombo";

constexpr engine::Color kBlancoTransparente{1, 1, 1, 0};
constexpr engine::Color kBlancoNoTransparente{1, 1, 1, 1};
// The current row stands out from the others; a check button waits grey, with dark ink,
// until it can be pressed.
constexpr engine::Color kFondoFilaActual{1.f, 0.96f, 0.85f, 1.f};
constexpr engine::Color kFondoFila{1, 1, 1, 0.55f};
constexpr char kBotonComprobar[] = "Imagenes/Juegos/Descubreme/botonComprobar";
constexpr char kBotonEnEspera[] = "Imagenes/Juegos/Descubreme/botonComprobarEspera";
constexpr engine::Color kTextoBoton{1, 1, 1, 1};
constexpr engine::Color kTextoBotonEnEspera{0x4A / 255.f, 0x43 / 255.f, 0x58 / 255.f, 1.f};

// Children of an attempt row in the scene.
enum HijoFila : std::size_t { kHuecos = 1, kMarcas = 2, kBoton = 3 };

// A mark still at kPendiente falls under the default and shows the filler.
const char* SpriteDeMarca(int marca) {
    switch (marca) {
        case kExacto:
            return kMarcaExacta;
        case kCasi:
            return kMarcaCasi;
        case kFallo:
            return kMarcaFallo;
        default:
            return kMarcaRelleno;
    }
}

// This helper and the two below accept a null node, so callers can pass the result of child()
// without a test of their own.
void Tenir(engine::Node* nodo, engine::Color color) {
    if (auto* imagen = nodo ? nodo->get<engine::Image>() : nullptr) imagen->color = color;
}

void Pulsable(engine::Node* nodo, bool pulsable) {
    if (auto* boton = nodo ? nodo->get<engine::Button>() : nullptr) boton->interactable = pulsable;
}

void Activar(engine::Node* nodo, bool activo) {
    if (nodo) nodo->setActive(activo);
}

}  // namespace

Descubreme::Descubreme()
    : ControladorJuego(DefinicionJuego{.nombre = "Descubreme", .reloj = 100.f, .bonusAcierto = 1}) {
    // The two tap methods take arguments because the index of the pressed button comes in them;
    // Comprobar needs none, as it works on the current row.
    method("HexagonoTablaInferiorPulsado",
           [this](const engine::MethodArgs& a) { HexagonoTablaInferiorPulsado(a); });
    method("HexagonoPanelGrandePulsado",
           [this](const engine::MethodArgs& a) { HexagonoPanelGrandePulsado(a); });
    method("Comprobar", [this] { Comprobar(); });
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoSuperior", contenedorObjetoSuperior);
    field("tablaColoresInferior", tablaColoresInferior);
    field("tableroDescubreme", tableroDescubreme);
}

void Descubreme::InicioPropio() {
    // The board is fitted once at the start, without waiting for a change of screen size.
    ScreenResized();
}

void Descubreme::ScreenResized() {
    if (tableroDescubreme) EncogerParaCaber(*tableroDescubreme);
}

// The level set-up and the first code, on a cleared board.
void Descubreme::RellenarJuegoInicial(int nivel) {
    const NivelDescubreme fila = NivelDeDescubreme(dificultadGeneral, nivel);
    // The code length is used as an offset into rows of kHuecosFila slots, so it must not go past
    // them. It must not be 0 either, because all_of over no marks is true and would count as a
    // solved code.
    numHexSolucion = std::clamp(fila.huecos, 1, kHuecosFila);
    numeroColoresInferior = std::clamp(fila.colores, 1, kColoresDescubreme);
    numeroIntentos = kFilasIntento;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    RellenarPanelNuevo();
}

// Serves the first board and each one after a reveal. The code is drawn before the palette, which
// is built from it, and drawing comes last, once the old paint and marks are gone.
void Descubreme::RellenarPanelNuevo() {
    intentoNumeroLinea = 1;
    botonComprobarActivado = false;
    listaColoresSolucion = SortearCodigo(app().random(), numHexSolucion);
    BorrarContenedores();
    listaColoresTablaInferior =
        ConstruirPaleta(app().random(), listaColoresSolucion, numeroColoresInferior);
    Dibujar();
}

void Descubreme::BorrarContenedores() {
    coloresFilas = {};
    // Marks rest at kPendiente, while colour id 0 stands both for an empty slot and for no colour
    // chosen. After a new deal the player has to pick a colour again.
    for (auto& marcas : marcasFilas) marcas.fill(kPendiente);
    filaComprobada = {};
    posicionesReveladas = 0;
    colorSeleccionado = 0;
    listaAciertosFallosInt.clear();
}

// Taps on the board count only while play runs: not during a reveal, not paused and never
// after the end.
void Descubreme::HexagonoTablaInferiorPulsado(const engine::MethodArgs& args) {
    if (!PuedeTocar()) return;
    // The limit is the number of colours in use, so an index past the palette gives nothing and
    // the tap is ignored.
    const auto i = IndiceDelBoton(args, static_cast<int>(listaColoresTablaInferior.size()));
    if (!i) return;
    colorSeleccionado = listaColoresTablaInferior[static_cast<std::size_t>(*i)];
    Sonar("seleccion1");
    DibujarPaleta();
}

// A slot passes attempt * 5 + position. Only the current row's slots below the code length
// take paint, and only once a colour is chosen.
void Descubreme::HexagonoPanelGrandePulsado(const engine::MethodArgs& args) {
    if (!PuedeTocar() || colorSeleccionado == 0) return;
    const auto k = IndiceDelBoton(args, kHuecosTablero);
    if (!k) return;
    // Button 13 is attempt 2, position 3, both counted from 0. It takes paint only while
    // intentoNumeroLinea, which counts from 1, is 3 and the code has at least 4 positions.
    const int intento = *k / kHuecosFila, i = *k % kHuecosFila;
    if (intento != intentoNumeroLinea - 1 || i >= numHexSolucion) return;
    auto& fila = coloresFilas[static_cast<std::size_t>(intento)];
    // A painted slot can be painted over but not emptied, since colour 0 cannot be chosen. A full
    // row therefore stays full, and the check button never has to be switched off here.
    fila[static_cast<std::size_t>(i)] = colorSeleccionado;
    Sonar("seleccion1");
    if (!botonComprobarActivado &&
        std::all_of(fila.begin(), fila.begin() + numHexSolucion, [](int id) { return id != 0; }))
        botonComprobarActivado = true;
    DibujarFila(intento);
}

// Does nothing until the current row is full. One check ends in one of three ways: the code is
// solved, the attempts have run out, or the next row becomes the current one.
void Descubreme::Comprobar() {
    if (!PuedeTocar() || !botonComprobarActivado) return;
    const auto intento = static_cast<std::size_t>(intentoNumeroLinea - 1);
    const auto& fila = coloresFilas[intento];
    // Only the slots within the code length are compared; the marks beyond it keep kPendiente in
    // marcasFilas.
    listaAciertosFallosInt = MarcasDeFila(
        listaColoresSolucion, std::span<const int>(fila.data(), std::size_t(numHexSolucion)));
    std::copy(listaAciertosFallosInt.begin(), listaAciertosFallosInt.end(),
              marcasFilas[intento].begin());
    // Set before the redraw, because DibujarFila uses it to swap the check button for the marks.
    filaComprobada[intento] = true;
    botonComprobarActivado = false;
    Sonar("seleccion2");
    DibujarFila(static_cast<int>(intento));
    if (std::all_of(listaAciertosFallosInt.begin(), listaAciertosFallosInt.end(),
                    [](int m) { return m == kExacto; })) {
        // intentoNumeroLinea is left as it is, so the solved row keeps its place until the new
        // deal sets the count back to 1.
        StartRoutine(SacarResultadoYSiguienteTurnoPorExito());
        return;
    }
    ++intentoNumeroLinea;
    // The count goes one past the last attempt when the final row fails, and then no row is the
    // current one during the reveal.
    if (intentoNumeroLinea > numeroIntentos)
        StartRoutine(SacarResultadoYSiguienteTurnoPorFallo());
    else
        SiguienteIntento();
}

void Descubreme::SiguienteIntento() {
    botonComprobarActivado = false;
    // The whole board is redrawn because two rows change: the checked one loses its highlight and
    // the next one gains its button.
    Dibujar();
}

// The reveals hold the clock and the board from the check to the next code, also behind the
// pause panel (their waits stand still while paused). A reveal still running at the end of
// the play scores nothing and deals no code.
engine::Routine Descubreme::SacarResultadoYSiguienteTurnoPorExito() {
    // Comes before the first wait, so the board is already held while the code is still covered.
    // AcabarTransicion has to follow on every path, or play would stay held.
    EmpezarTransicion();
    co_await EsperaJuego(kEsperaReveladoInicio);
    for (int i = 0; i < numHexSolucion; ++i) {
        RevelarPosicion(i);
        if (engine::Node* hueco = contenedorObjetoSuperior
                                      ? contenedorObjetoSuperior->child(static_cast<std::size_t>(i))
                                      : nullptr)
            DispararEn(hueco, "AgrandarHex");
        Sonar("descubremeAciertoArriba");
        co_await EsperaJuego(kEsperaPorPosicion);
    }
    // Scored once for the whole code, after its last position has been shown.
    Acierto();
    co_await EsperaJuego(kEsperaReveladoFin);
    AcabarTransicion();
    // Play may have ended during the waits, so this is asked again before a new code is dealt.
    if (!acabado) RellenarPanelNuevo();
}

// Same steps as the reveal of a solved code, but the positions appear without the animation
// trigger or the sound.
engine::Routine Descubreme::SacarResultadoYSiguienteTurnoPorFallo() {
    EmpezarTransicion();
    co_await EsperaJuego(kEsperaReveladoInicio);
    for (int i = 0; i < numHexSolucion; ++i) {
        RevelarPosicion(i);
        co_await EsperaJuego(kEsperaPorPosicion);
    }
    Fallo();
    co_await EsperaJuego(kEsperaReveladoFin);
    AcabarTransicion();
    if (!acabado) RellenarPanelNuevo();
}

void Descubreme::RevelarPosicion(int i) {
    // Turns an index into a count: position 2 means 3 positions uncovered. The maximum keeps the
    // count from going back.
    posicionesReveladas = std::max(posicionesReveladas, i + 1);
    DibujarCodigo();
}

void Descubreme::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
}

void Descubreme::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
}

// ---- Drawing the scene from the board ----

engine::Node* Descubreme::Fila(int intento) const {
    if (!contenedorObjetosJuego) return nullptr;
    const int cuantas = static_cast<int>(contenedorObjetosJuego->childCount());
    // Rows are stored in reverse: the last child is attempt 0. With 6 rows, attempt 0 is child 5
    // and attempt 5 is child 0; an attempt with no row gives null.
    const int hijo = cuantas - 1 - intento;
    return hijo >= 0 && hijo < cuantas
               ? contenedorObjetosJuego->child(static_cast<std::size_t>(hijo))
               : nullptr;
}

void Descubreme::Dibujar() {
    for (int intento = 0; intento < kFilasIntento; ++intento) DibujarFila(intento);
    DibujarCodigo();
    DibujarPaleta();
}

// A waiting row shows empty slots and filler marks; the current one its paint and its check
// button (pressable once full); a checked one its marks.
void Descubreme::DibujarFila(int intento) {
    engine::Node* fila = Fila(intento);
    // The button is child 3, so a row needs at least 4 children to be drawn.
    if (!fila || fila->childCount() <= kBoton) return;
    const auto a = static_cast<std::size_t>(intento);
    // Once checked, a row stops being the current one even if the attempt count still points to
    // it, as happens after a solved code.
    const bool actual = intento == intentoNumeroLinea - 1 && !filaComprobada[a];
    Activar(fila, intento < numeroIntentos);
    Tenir(fila->child(0), actual ? kFondoFilaActual : kFondoFila);
    engine::Node* huecos = fila->child(kHuecos);
    engine::Node* marcas = fila->child(kMarcas);
    for (std::size_t i = 0; i < kHuecosFila; ++i) {
        // Rows have room for the longest code; slots and marks beyond the present length are
        // hidden.
        const bool enUso = static_cast<int>(i) < numHexSolucion;
        const int color = coloresFilas[a][i];
        if (engine::Node* hueco = huecos->child(i)) {
            Activar(hueco, enUso);
            Tenir(hueco, DesdeOcho(ColorDeId(color)));
            // Only the current row can be pressed, the same rule HexagonoPanelGrandePulsado
            // applies to the tap.
            Pulsable(hueco, actual);
            if (auto* contorno = hueco->child(0) ? hueco->child(0)->get<engine::Image>() : nullptr)
                contorno->sprite = color != 0 ? kContorno : kContornoGris;
        }
        if (engine::Node* marca = marcas->child(i)) {
            Activar(marca, enUso);
            if (auto* imagen = marca->get<engine::Image>())
                imagen->sprite = SpriteDeMarca(marcasFilas[a][i]);
        }
    }
    // Marks and check button take turns: the current row shows the button, every other row its
    // marks.
    Activar(marcas, !actual);
    engine::Node* boton = fila->child(kBoton);
    Activar(boton, actual);
    const bool listo = actual && botonComprobarActivado;
    Pulsable(boton, listo);
    if (auto* imagen = boton ? boton->get<engine::Image>() : nullptr)
        imagen->sprite = listo ? kBotonComprobar : kBotonEnEspera;
    if (auto* texto =
            boton && boton->childCount() > 0 ? boton->child(0)->get<engine::Text>() : nullptr)
        texto->color = listo ? kTextoBoton : kTextoBotonEnEspera;
}

// Code positions beyond the reveal show the empty colour under their cover.
void Descubreme::DibujarCodigo() {
    if (!contenedorObjetoSuperior) return;
    for (std::size_t i = 0; i < contenedorObjetoSuperior->childCount(); ++i) {
        engine::Node* posicion = contenedorObjetoSuperior->child(i);
        const bool enUso = i < listaColoresSolucion.size();
        // With a code of 4 and 2 positions revealed, positions 0 and 1 show their colour, 2 and 3
        // stay covered, and any further one is hidden.
        const bool revelada = static_cast<int>(i) < posicionesReveladas && enUso;
        Activar(posicion, enUso);
        Tenir(posicion, DesdeOcho(revelada ? ColorDeId(listaColoresSolucion[i]) : kBlancoDefecto));
        engine::Node* contorno = posicion->child(0);
        // The cover is the first child of the outline, which is itself the first child of the
        // position; it goes off when the colour appears.
        Activar(contorno ? contorno->child(0) : nullptr, !revelada);
    }
}

void Descubreme::DibujarPaleta() {
    if (!tablaColoresInferior) return;
    for (std::size_t i = 0; i < tablaColoresInferior->childCount(); ++i) {
        engine::Node* entrada = tablaColoresInferior->child(i);
        const bool enUso = i < listaColoresTablaInferior.size();
        Activar(entrada, enUso);
        // Entries past the palette are hidden and have no colour to look up, so reading on would
        // go beyond the list.
        if (!enUso) continue;
        const int color = listaColoresTablaInferior[i];
        // The image of the entry itself marks the selection, opaque white when chosen and
        // transparent when not; the palette colour is painted on its first child. With
        // colorSeleccionado at 0 after a deal, no entry is marked.
        Tenir(entrada, color == colorSeleccionado ? kBlancoNoTransparente : kBlancoTransparente);
        Tenir(entrada->child(0), DesdeOcho(ColorDeId(color)));
    }
}

}  // namespace quivela
