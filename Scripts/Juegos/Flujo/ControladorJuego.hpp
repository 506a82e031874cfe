#pragma once
#include <optional>

#include "Scripts/Juegos/Flujo/LiquidacionPartida.hpp"
#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

// The full game flow on the shared core (NucleoJuego): start panel, how-to-play, countdown,
// pause, end of play with record, level, coins and KVT points, experience bar, master-level
// panel, restart and the exits. A game derives from it, passes its DefinicionJuego and
// supplies the hooks:
//
//  - RellenarJuegoInicial(nivel) (required): the level set-up, called once by Jugar. Sets the
//    game's parameters, `puntosGanadosPorAcierto` (PuntosDelNivel) and builds the first board.
//    Read the level table's row with FilaDeNivel (Scripts/Juegos/Flujo/FilaNivel.hpp).
//  - InicioPropio(): the game's own step of the scene start, after the common steps.
//  - AlJugar(): runs in Jugar after the song starts and before RellenarJuegoInicial.
//  - AlMostrarComoJugar(): after the how-to-play panel is shown (a demonstration...).
//  - ActualizarJuego(): per-frame work of the game (see NucleoJuego for the clock).
//  - AlAcabarPartida(): extra work of the end (hiding answer buttons...); runs first thing in
//    AcabarJuego, once play is marked ended and before the song stops and anything is stored.
//  - A game's own end condition calls AcabarJuego() (also by name, as a delayed call); it runs
//    once per scene load. An end while the pause panel is up closes the pause first.
//
// Board taps, score steps, transitions and paused waits: see NucleoJuego. A transition that
// ends under the pause panel leaves play to resume on ContinuarDesdePause. A game whose play
// begins with a transition starts one inside RellenarJuegoInicial.
//
// Pause: PoliticaPausa::SoloBandera only clears `jugando`; TiempoEscalaCero also sets the
// engine's time scale to 0 until play continues, restarts, ends or is left from the pause
// panel.
//
// The scene includes the common panels ({"include": "comun/PanelesJuego"}), appends its board
// to "panelJuego" and sets the phrases of "tituloJuego" and "textoComoJugar" and the sprite of
// "iconoJuego".
class ControladorJuego : public NucleoJuego {
public:
    explicit ControladorJuego(DefinicionJuego definicion);
    ~ControladorJuego() override;

    void Start() override;

    // Buttons of the scene.
    void EmpezarMarchaAtras();
    void BotonComoJugar();
    void JugarDesdePanelComoJugar();
    void BotonPause();
    void ContinuarDesdePause();
    void ReiniciarDesdePause();
    void SalirDesdePause();
    void ReiniciarDesdePanelFinal();
    void ContinuarDesdePanelFinal();
    void ContinuarDesdePanelMaestro();
    void BotonAtrasInicio();
    void Salir();
    void BorrarDatosEsteJuego();
    void Compartir();

    // Steps of the flow (also reached by delayed calls by name).
    void EmpezarMarchaAtrasDesdeTutorial();
    void Jugar();
    void ReiniciarPartida();
    void AcabarJuego() override;
    void SubirBarraEmpezarCoroutine();
    engine::Routine SubirBarraExperienciaNivelJuego();

    // The settlement of the ended play (empty before the end).
    const std::optional<LiquidacionPartida>& Liquidacion() const { return liquidacion_; }

    engine::Handle<engine::Text> puntuacionMaximaInicialText;
    engine::Handle<engine::Text> numeroNivel;
    engine::Handle<engine::Text> puntuacionPanelFinal;
    engine::Handle<engine::Text> rangoActualPanelFinal;
    engine::Handle<engine::Text> recordPanelFinalText;
    engine::Handle<engine::Text> totalExperienciaBarraFinal;
    engine::Handle<engine::Text> monedasPanelFinalText;  // coins held (hidden by the end)

    engine::Handle<engine::Node> panelInicio;
    engine::Handle<engine::Node> panelComoJugar;
    engine::Handle<engine::Node> panelPausa;
    engine::Handle<engine::Node> panelFinal;
    engine::Handle<engine::Node> panelNivelMaestro;
    engine::Handle<engine::Image> fondoJuego;
    engine::Handle<engine::Node> imagenRecordPanelFinal;
    engine::Handle<engine::Image> imagenBarraRellenadoraPanelFinal;
    engine::Handle<engine::Node> subidaNivelConseguidaPanelFinal;
    engine::Handle<engine::Node> ImagenMonedas;

protected:
    // Hooks (see the class comment).
    virtual void RellenarJuegoInicial(int nivelJuego) = 0;
    virtual void InicioPropio() {}
    virtual void AlJugar() {}
    virtual void AlMostrarComoJugar() {}
    virtual void AlAcabarPartida() {}

private:
    enum class Fase { Inicio, ComoJugar, CuentaAtras, Juego, Fin };

    void RegistrarMetodos();
    void DeclararCampos();
    void SalidaTresVias();
    void SalidaDosVias();
    void RestaurarEscalaDeTiempo();
    void CerrarPausa();
    bool PruebaNivelMaestro();
    void OcultarMonedas();
    void AjustarALoGuardado();
    void MostrarIconoEnComoJugar();
    void MostrarModoEnInicio();

    Fase fase_ = Fase::Inicio;
    std::optional<LiquidacionPartida> liquidacion_;
    bool sinGuardar_ = false;  // the store did not take the settlement
};

}  // namespace quivela
