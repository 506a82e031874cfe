/*
 * Drives the home screen and its options panel, with the store as the source of truth for mode,
 * sound, points and coins. Start first applies the absence decay, then checks the rating prompt,
 * and then shows the mode and its KVT average, so the number on screen already includes the decay.
 * It ends by clearing the two training entries together. The option buttons write each change to
 * the store at once, and closing the panel reads the mode and average afresh.
 */
#include "Scripts/ControladorInicioGeneral.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "Scripts/Claves.hpp"
#include "Scripts/OrdenCategorias.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr int kPuntosPorPasada = 5;
// A long like the day count, because std::min needs both arguments of one type.
constexpr long kDiasMaximosDecaimiento = 8;
const engine::Color kElegido{1, 1, 1, 1};
const engine::Color kNoElegido{1, 1, 1, 0.3f};
// The order in which the KVT average reads the six values of the mode.
constexpr std::array<std::string_view, 6> kOrdenLecturaMedia = {
    "Calculo", "Memoria", "Reaccion", "InteligenciaEspacial", "Concentracion", "Logica"};
}  // namespace

// Examples: 1 day gives 0, 3 days give 2, 8 days give 7, and 30 days are cut to 8 and also give 7.
// Zero or a negative count, as after the clock is set back, gives 0. The cut comes before the
// cast, so a huge count cannot overflow the int.
int PasadasDecaimiento(long dias) {
    if (dias <= 1) return 0;
    return static_cast<int>(std::min(dias, kDiasMaximosDecaimiento) - 1);
}

ControladorInicioGeneral::ControladorInicioGeneral() {
    field("panelGeneral", panelGeneral);
    field("panelOpciones", panelOpciones);
    field("imagenAciertoRelax", imagenAciertoRelax);
    field("imagenAciertoDesafio", imagenAciertoDesafio);
    field("panelExplicacionRelax", panelExplicacionRelax);
    field("panelExplicacionDesafio", panelExplicacionDesafio);
    field("sonidoOn", sonidoOn);
    field("sonidoOff", sonidoOff);
    field("imagenModo", imagenModo);
    field("textoModoRelax", textoModoRelax);
    field("textoModoDesafio", textoModoDesafio);
    field("puntosKVTText", puntosKVTText);

    method("ComprobarDiasDesdeUltimaVez", [this] { ComprobarDiasDesdeUltimaVez(); });
    method("CargarEscenaTodosLosJuegos", [this] { CargarEscenaTodosLosJuegos(); });
    method("CargarEscenaEstadisticas", [this] { CargarEscenaEstadisticas(); });
    method("AbrirScenaEntrenamiento", [this] { AbrirScenaEntrenamiento(); });
    method("AbrirOpciones", [this] { AbrirOpciones(); });
    method("SonidoOn", [this] { SonidoOn(); });
    method("SonidoOff", [this] { SonidoOff(); });
    method("CambiaDificultadARelax", [this] { CambiaDificultadARelax(); });
    method("CambiaDificultadADesafio", [this] { CambiaDificultadADesafio(); });
    method("ActivarPanelExplicacionRelax", [this] { ActivarPanelExplicacionRelax(); });
    method("AtrasPanelExplicacionRelax", [this] { AtrasPanelExplicacionRelax(); });
    method("ActivarPanelExplicacionDesafio", [this] { ActivarPanelExplicacionDesafio(); });
    method("AtrasPanelExplicacionDesafio", [this] { AtrasPanelExplicacionDesafio(); });
    method("CerrarPanelOpciones", [this] { CerrarPanelOpciones(); });
    method("Dar300Monedas", [this] { Dar300Monedas(); });
}

void ControladorInicioGeneral::Start() {
    ComprobarDiasDesdeUltimaVez();
    ComprobarSacarPanelRatear();
    kvtint = 0;
    MostrarModoYMedia();
    // Coming home ends any training in progress: the flag and the last training game are reset in
    // one transaction, so that they do not disagree.
    auto& store = app().store();
    store.atomically([&] {
        return store.setInt(std::string(kEntrenando), 0) &&
               store.setInt(std::string(kUltimoJuegoEntrenamiento), 0);
    });
}

// A stored date that cannot be read (not "YYYY-MM-DD") takes no decay; today's date then
// replaces it like any other. The date is read, and the decay and the new date land, in one
// transaction: neither a kill in the middle nor a second copy of the game started at the same
// moment takes the points twice (the second finds today's date).
void ControladorInicioGeneral::ComprobarDiasDesdeUltimaVez() {
    auto& store = app().store();
    // Read once and used both for the difference and for the new stored date, so a midnight that
    // passes during the transaction cannot make the two differ.
    const engine::Date hoy = app().clock().today();
    store.atomically([&] {
        const auto guardada =
            engine::parseIso(store.getString(std::string(kFechaUltimaVezAbierto)));
        const int pasadas = guardada ? PasadasDecaimiento(engine::daysBetween(*guardada, hoy)) : 0;
        // Each pass takes 5 points from each of the six values: 3 days away mean 2 passes, 10
        // points a category, and the longest absence asks for 7 passes, 35 points. SumaAcotada is
        // applied at every pass, not once to the whole sum.
        for (int i = 0; i < pasadas; ++i) {
            // The decay touches the values of the stored mode alone; those of the other mode stay
            // as they are.
            const std::string modo =
                PalabraModoPantallas(store.getInt(std::string(kDificultad), 0));
            for (auto categoria : kOrdenCategoriasKVT) {
                const std::string clave = ClaveKVTTotal(categoria, modo);
                if (!store.setInt(clave, SumaAcotada(store.getInt(clave, 0), -kPuntosPorPasada)))
                    return false;
            }
        }
        // Written even when no pass was due. Without it the same absence would be charged again at
        // the next visit to this screen.
        return store.setString(std::string(kFechaUltimaVezAbierto), engine::toIso(hoy));
    });
}

// Shared by Start and CerrarPanelOpciones. Any stored mode other than 1, including the 0 of an
// absent entry, shows the Desafio text.
void ControladorInicioGeneral::MostrarModoYMedia() {
    auto& store = app().store();
    const int m = store.getInt(std::string(kDificultad), 0);
    if (imagenModo) imagenModo->sprite = ImagenModo(m);
    Mostrar(textoModoRelax, m == 1);
    Mostrar(textoModoDesafio, m != 1);

    const std::string modo = PalabraModoPantallas(m);
    // The size must stay equal to that of kOrdenLecturaMedia, which the loop reads with the same
    // index. A value that was never stored enters the average as 0.
    std::array<int, 6> valores{};
    for (std::size_t i = 0; i < valores.size(); ++i)
        valores[i] = store.getInt(ClaveKVTTotal(kOrdenLecturaMedia[i], modo), 0);
    kvtint = MediaKVT(valores);
    if (puntosKVTText) puntosKVTText->setText(std::to_string(kvtint));
}

void ControladorInicioGeneral::CargarEscenaTodosLosJuegos() {
    app().loadScene("TodosLosJuegos");
}
void ControladorInicioGeneral::CargarEscenaEstadisticas() {
    app().loadScene("Estadisticas");
}
void ControladorInicioGeneral::AbrirScenaEntrenamiento() {
    app().loadScene("EntrenamientoDiario");
}

// Shows the tick of the stored mode without hiding the other one; the two CambiaDificultad methods
// keep them exclusive by switching both.
void ControladorInicioGeneral::AbrirOpciones() {
    auto& store = app().store();
    Mostrar(panelOpciones, true);
    Mostrar(panelGeneral, false);
    if (store.getInt(std::string(kDificultad), 0) == 1)
        Mostrar(imagenAciertoRelax, true);
    else
        Mostrar(imagenAciertoDesafio, true);
    // SonidoOn and SonidoOff are reused here to paint the switch, so opening the panel also writes
    // the setting back: an absent entry becomes a stored 0.
    if (store.getInt(std::string(kSonidoActivado), 0) == 1)
        SonidoOn();
    else
        SonidoOff();
}

// The active side is drawn at full opacity and the other at 0.3. Each image is tested by itself,
// so a scene that lacks one still gets the other painted.
void ControladorInicioGeneral::PintarInterruptorSonido(bool encendido) {
    if (sonidoOff) sonidoOff->color = encendido ? kNoElegido : kElegido;
    if (sonidoOn) sonidoOn->color = encendido ? kElegido : kNoElegido;
}

void ControladorInicioGeneral::SonidoOn() {
    PintarInterruptorSonido(true);
    app().store().setInt(std::string(kSonidoActivado), 1);
    app().log().debug("On");
}

void ControladorInicioGeneral::SonidoOff() {
    PintarInterruptorSonido(false);
    app().store().setInt(std::string(kSonidoActivado), 0);
    app().log().debug("Off");
}

// Changes the mode only from 2 to 1, so a tap on the mode already in force writes nothing. The
// average behind the panel is refreshed later, by CerrarPanelOpciones.
void ControladorInicioGeneral::CambiaDificultadARelax() {
    if (app().store().getInt(std::string(kDificultad), 0) != 2) return;
    Mostrar(imagenAciertoRelax, true);
    Mostrar(imagenAciertoDesafio, false);
    app().store().setInt(std::string(kDificultad), 1);
}

void ControladorInicioGeneral::CambiaDificultadADesafio() {
    if (app().store().getInt(std::string(kDificultad), 0) != 1) return;
    Mostrar(imagenAciertoRelax, false);
    Mostrar(imagenAciertoDesafio, true);
    app().store().setInt(std::string(kDificultad), 2);
}

void ControladorInicioGeneral::ActivarPanelExplicacionRelax() {
    Mostrar(panelExplicacionRelax, true);
}
void ControladorInicioGeneral::AtrasPanelExplicacionRelax() {
    Mostrar(panelExplicacionRelax, false);
}
void ControladorInicioGeneral::ActivarPanelExplicacionDesafio() {
    Mostrar(panelExplicacionDesafio, true);
}
void ControladorInicioGeneral::AtrasPanelExplicacionDesafio() {
    Mostrar(panelExplicacionDesafio, false);
}

void ControladorInicioGeneral::CerrarPanelOpciones() {
    Mostrar(panelOpciones, false);
    Mostrar(panelGeneral, true);
    // The mode may have changed while the panel was open, and each mode has its own six values, so
    // picture, text and average are all read again.
    MostrarModoYMedia();
}

void ControladorInicioGeneral::Dar300Monedas() {
    auto& store = app().store();
    // An absent entry counts as 0 coins, and the addition goes through SumaAcotada, as the decay
    // does.
    store.setInt(std::string(kMonedas), SumaAcotada(store.getInt(std::string(kMonedas), 0), 300));
}

}  // namespace quivela
