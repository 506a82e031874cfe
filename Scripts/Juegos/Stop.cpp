/*
 * Runs a sum-matching game: it builds 25 cells, fills some with drawn numbers and compares their
 * running total with a target when Stop is pressed. A tap switches a cell between empty and a
 * fresh number, and both paths adjust cuentaTemporal, so the total is not recounted from the
 * board. Code that changes a cell's number must keep that total in step. After an answer a routine
 * fades the target's plate; a hit then brings a new target and board, while a miss leaves both as
 * they were.
 */
#include "Scripts/Juegos/Stop.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/Piezas/TextoEntero.hpp"
#include "Scripts/Juegos/Stop/NivelesStop.hpp"
#include "Scripts/Juegos/Stop/SorteosStop.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Contrast.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr int kCasillas = 25;
constexpr int kColumnas = 5;
constexpr float kFundidoAcierto = 0.75f;
constexpr float kFundidoFallo = 0.5f;
constexpr char kCasillaVacia[] = "Imagenes/baseBlancaBorde";
constexpr char kCasillaSuma[] = "Imagenes/CuadradoSuma";
constexpr char kCasillaResta[] = "Imagenes/CuadradoResta";

constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kBlancoMedio{1, 1, 1, 0.5f};
// Least contrast of the target and its caption on the flashing plate.
constexpr float kContrastePlaca = 3.f;

}  // namespace

Stop::Stop() : ControladorJuego({.nombre = "Stop", .reloj = 60.f, .bonusAcierto = 1}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoCentral", contenedorObjetoCentral);
    field("textoObjetivo", textoObjetivo);
    method("BotonStop", [this] { BotonStop(); });
}

// ---- Draws ----

int Stop::SorteoNumeroCentral() {
    return SorteoObjetivoStop(app().random(), dificultadNumeroCentral);
}

int Stop::SorteoTextoRespuestasCentrales() {
    // Uses the target's family, so the squares grow with it: family 0 pairs targets of 10 to 19
    // with squares of 1 to 4.
    return SorteoNumeroCasillaStop(app().random(), dificultadNumeroCentral);
}

// ---- Board ----

void Stop::RellenarJuegoInicial(int nivel) {
    if (const auto fila = NivelDeStop(dificultadGeneral, nivel)) {
        puntosGanadosPorAcierto = PuntosDelNivel(fila->divisor);
        numeroInicialObjetosPanel = fila->casillas;
        dificultadNumeroCentral = fila->familia;
    }
    // The draw depends on dificultadNumeroCentral, so it has to follow the reading of the level
    // row.
    numerocentralElegido = SorteoNumeroCentral();
    if (contenedorObjetoCentral)
        contenedorObjetoCentral->setText(std::to_string(numerocentralElegido));
    ConstruirTablero();
    ListaNumeroHuecoPanelGrande.clear();
    // Starts as every index of the new board, 0 to 24, the pool from which the opening squares are
    // drawn; without a container it stays empty.
    for (int i = 0; i < static_cast<int>(listaHuecosPanelGrande.size()); ++i)
        ListaNumeroHuecoPanelGrande.push_back(i);
    for (int i :
         SortearHuecos(app().random(), ListaNumeroHuecoPanelGrande, numeroInicialObjetosPanel))
        if (const auto& casilla = listaHuecosPanelGrande[static_cast<std::size_t>(i)])
            LlenarUnaCasilla(*casilla);
}

// Adds cells without removing earlier ones from the container, so a rebuild has to empty it first,
// as RellenarPanelGrandeDeNuevo does.
void Stop::ConstruirTablero() {
    listaHuecosPanelGrande.clear();
    if (!contenedorObjetosJuego) return;
    DisenoCelda d;
    d.nombre = "Casilla";
    d.sprite = kCasillaVacia;
    d.color = kBlancoMedio;
    d.texto.emplace();
    d.texto->negrita = true;
    d.texto->tamanoMaximo = 100;
    d.texto->tamano = {150, 150};
    d.texto->margenes[0] = 5;   // left
    d.texto->margenes[1] = 5;   // right
    d.texto->margenes[2] = 10;  // top
    for (int i = 0; i < kCasillas; ++i)
        listaHuecosPanelGrande.push_back(
            CrearCelda(*contenedorObjetosJuego, d, [this](engine::Node& c) {
                ObjetoClicado(c);
            }).handle());
    AjustarRejilla(*contenedorObjetosJuego, kCasillas, kColumnas);
}

void Stop::RellenarPanelGrandeDeNuevo(int nivel) {
    listaHuecosPanelGrande.clear();
    ListaNumeroHuecoPanelGrande.clear();
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    RellenarJuegoInicial(nivel);
}

// The label is the only record of a cell's number, and a cell without a text child counts as
// empty.
std::optional<int> Stop::NumeroDeCasilla(const engine::Node& casilla) {
    const engine::Text* etiqueta = TextoHijo(casilla);
    return etiqueta ? EnteroDeTexto(etiqueta->text()) : std::nullopt;
}

// Adds v without subtracting any number already shown, so the cell must be empty beforehand. The
// sign picks the background: 3 gets the sum square, -2 the subtraction square.
void Stop::MostrarNumero(engine::Node& casilla, int v) {
    if (auto* fondo = casilla.get<engine::Image>()) {
        fondo->color = kBlanco;
        fondo->sprite = v < 1 ? kCasillaResta : kCasillaSuma;
    }
    if (auto* etiqueta = TextoHijo(casilla)) etiqueta->setText(std::to_string(v));
    cuentaTemporal += v;
}

void Stop::LlenarUnaCasilla(engine::Node& casilla) {
    MostrarNumero(casilla, SorteoTextoRespuestasCentrales());
}

void Stop::VaciarCasilla(engine::Node& casilla) {
    // The number has to be read before the label is cleared, or the total would keep it. Removing
    // -2 from a total of 12 gives 14.
    if (const auto v = NumeroDeCasilla(casilla)) cuentaTemporal -= *v;
    if (auto* etiqueta = TextoHijo(casilla)) etiqueta->setText("");
    if (auto* fondo = casilla.get<engine::Image>()) {
        fondo->sprite = kCasillaVacia;
        fondo->color = kBlancoMedio;
    }
}

// ---- Taps ----

void Stop::ObjetoClicado(engine::Node& casilla) {
    // A cell waiting to be destroyed belongs to the previous board, and a tap on it must not alter
    // the new total.
    if (!jugando || casilla.destroyPending()) return;
    // Emptying a cell discards its number, so a second tap draws a new one and does not bring the
    // old one back.
    if (NumeroDeCasilla(casilla))
        VaciarCasilla(casilla);
    else
        LlenarUnaCasilla(casilla);
    Sonar("seleccion1");
}

void Stop::BotonStop() {
    if (!jugando) return;
    // With a target of 16, a board showing 7, 7, 4 and -2 is a hit, however many squares are used.
    if (cuentaTemporal == numerocentralElegido)
        Acierto();
    else
        Fallo();
}

void Stop::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    StartRoutine(QuitarVerdeTrasAcierto());
}

void Stop::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
    StartRoutine(QuitarRojoTrasFallo());
}

// ---- Target plate fades ----

engine::Routine Stop::QuitarVerdeTrasAcierto() {
    return FundidoPlaca(kVerdeAcierto, kFundidoAcierto, true);
}

engine::Routine Stop::QuitarRojoTrasFallo() {
    return FundidoPlaca(kRojoFallo, kFundidoFallo, false);
}

// The plate goes from the answer's colour to white while the clock stands; after a hit the
// next target and board follow.
engine::Routine Stop::FundidoPlaca(engine::Color desde, float duracion, bool tableroNuevo) {
    // Paired with AcabarTransicion below; an early return between the two would leave the
    // transition open.
    EmpezarTransicion();
    engine::Handle<engine::Image> placa;
    if (contenedorObjetoCentral)
        if (engine::Node* padre = contenedorObjetoCentral->node().parent())
            placa = padre->getHandle<engine::Image>();
    Fundido fundido(placa, desde, kBlanco, duracion);
    // The target and its caption keep their ink while it reads on the plate, and take black
    // or white while the flash is too strong for it.
    const auto tinta = [&](const engine::Handle<engine::Text>& texto) {
        return texto ? texto->color : engine::Color{};
    };
    // The original inks are saved before the first repaint. Each frame then chooses from them and
    // not from the black or white set a frame earlier, so the ink comes back once the plate is
    // light enough.
    const engine::Color tintaObjetivo = tinta(contenedorObjetoCentral);
    const engine::Color tintaRotulo = tinta(textoObjetivo);
    const auto repintar = [&] {
        const engine::Color fondo = placa ? placa->color : kBlanco;
        if (contenedorObjetoCentral)
            contenedorObjetoCentral->color =
                engine::readableInk(tintaObjetivo, fondo, kContrastePlaca);
        if (textoObjetivo)
            textoObjetivo->color = engine::readableInk(tintaRotulo, fondo, kContrastePlaca);
    };
    while (fundido.Paso(app().time().deltaTime)) {
        repintar();
        co_await engine::NextFrame{};
    }
    // The loop body is skipped when Paso returns false, so the final plate colour needs its own
    // repaint.
    repintar();
    AcabarTransicion();
    if (tableroNuevo) {
        // Zeroed before the refill because each number placed adds itself to the total; doing it
        // afterwards would lose the opening squares.
        cuentaTemporal = 0;
        RellenarPanelGrandeDeNuevo(nivelJuego);
    }
    co_await engine::NextFrame{};
}

}  // namespace quivela
