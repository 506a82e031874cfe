/*
 * Drives an evaluation game from its instructions to the next scene. The play button starts a
 * countdown that calls Jugar by name; Jugar shows the board, starts the game and hands over to the
 * derived class through AlJugar. AcabarJuego closes the game, stores its score and schedules the
 * scene change.
 */
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"

#include "Scripts/Juegos/Inicial/CadenaEvaluacion.hpp"
#include "Scripts/SoundManager.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"

namespace quivela {

// The base is built first, so it reads definicion.juego before the move into evaluacion_ takes the
// contents.
ControladorEvaluacion::ControladorEvaluacion(DefinicionEvaluacion definicion)
    : NucleoJuego(definicion.juego), evaluacion_(std::move(definicion)) {
    field("panelComoJugar", panelComoJugar);
    field("fondoJuego", fondoJuego, true);
    method("EmpezarMarchaAtrasDesdeTutorial", [this] { EmpezarMarchaAtrasDesdeTutorial(); });
    method("JugarDesdePanelComoJugar", [this] { JugarDesdePanelComoJugar(); });
    method("Jugar", [this] { Jugar(); });
    method("CargarSigJuego", [this] { CargarSigJuego(); });
}

void ControladorEvaluacion::Start() {
    Mostrar(panelComoJugar, true);
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, false);
}

std::string ControladorEvaluacion::ClaveResultado() const {
    return "JuegoInicial_" + std::to_string(evaluacion_.numero);
}

// A second press while the 3-2-1 runs starts nothing more.
void ControladorEvaluacion::EmpezarMarchaAtrasDesdeTutorial() {
    if (cuentaEmpezada_) return;
    cuentaEmpezada_ = true;
    Mostrar(panelComoJugar, false);
    if (fondoJuego) fondoJuego->color = {1, 1, 1, 1};
    EmpezarCuentaAtras("Jugar");
}

void ControladorEvaluacion::JugarDesdePanelComoJugar() {
    EmpezarMarchaAtrasDesdeTutorial();
}

void ControladorEvaluacion::Jugar() {
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    EmpezarPartida();
    if (auto* sonidos = Sonidos()) sonidos->PonerMusicaJuego();
    AlJugar();
}

void ControladorEvaluacion::RestarPuntosFijos() {
    // Whole-number division: 50 points a hit gives 16 off, 125 gives 41. AlJugar has to set the
    // points per hit before a miss can cost anything.
    RestarPuntos(puntosGanadosPorAcierto / 3);
}

void ControladorEvaluacion::AcabarJuego() {
    // Only the first call goes on, so a repeated end neither stores the score nor schedules the
    // next scene again.
    if (!MarcarAcabado()) return;
    if (auto* sonidos = Sonidos())
        if (auto cancion = sonidos->CancionDeJuego(evaluacion_.cancion)) cancion->Stop();
    AlAcabar();
    Disparar(panelJuego, "SubirPanelJuego");
    // Stored before the wait, so the score is already written when the next scene loads.
    app().store().setInt(ClaveResultado(), puntuacionInt);
    Invoke("CargarSigJuego", kEsperaSiguiente);
}

void ControladorEvaluacion::CargarSigJuego() {
    CargarSiguienteDeLaCadena(app(), Definicion().nombre);
}

}  // namespace quivela
