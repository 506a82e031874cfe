#pragma once
#include <optional>
#include <span>
#include <string>

#include "Scripts/Juegos/LiquidacionPartida.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

class SoundManager;

// How a miss scores.
enum class PoliticaFallo {
    Esquema,    // the deduction by mode and level (ReglasPuntuacion), clamped at 0
    SinPuntos,  // a miss takes no points and sets no trigger
    SinFallos,  // the game has no misses at all
};

// What pause holds.
enum class PoliticaPausa {
    SoloBandera,       // only the clock and board taps stop; effects already running finish
    TiempoEscalaCero,  // the time scale goes to 0: routines, delayed calls and motion stop too
};

// The fixed facts a game gives its flow, e.g. {.nombre = "Stop", .reloj = 60.f,
// .bonusAcierto = 1}. Name the fields in this order (give .reloj = std::nullopt before later
// fields when there is no clock, or -Wextra warns).
struct DefinicionJuego {
    std::string nombre;          // catalogue name: its scene and the <Game> of its keys
    std::optional<float> reloj;  // clock length in seconds; none: no clock at all
    int bonusAcierto = 0;        // points a hit adds beyond puntosGanadosPorAcierto
    PoliticaFallo fallo = PoliticaFallo::Esquema;
    PoliticaPausa pausa = PoliticaPausa::SoloBandera;
};

// Where a play stands. `jugando` is true exactly in Jugando.
enum class EstadoJuego { NoEmpezado, Jugando, EnPausa, EnTransicion, Acabado };

// The common flow of every game: start panel, how-to-play, countdown, clock, pause, end of
// play with record, level, coins and KVT points, experience bar, master-level panel, restart
// and the exits. A game derives from it, passes its DefinicionJuego and supplies the hooks:
//
//  - RellenarJuegoInicial(nivel) (required): the level set-up, called once by Jugar. Sets the
//    game's parameters, `puntosGanadosPorAcierto` (PuntosDelNivel) and builds the first board.
//  - InicioPropio(): the game's own step of the scene start, after the common steps.
//  - AlJugar(): runs in Jugar after the song starts and before RellenarJuegoInicial.
//  - AlMostrarComoJugar(): after the how-to-play panel is shown (a demonstration...).
//  - ActualizarJuego(): per-frame work of the game (Update). The clock step runs later in the
//    frame (LateUpdate), after the frame's delayed calls and routines.
//  - AlAcabarPartida(): extra work of the end (hiding answer buttons...); runs first thing in
//    AcabarJuego, once play is marked ended and before the song stops and anything is stored.
//  - A game's own end condition calls AcabarJuego(); it runs once per scene load.
//
// Board taps test `jugando` (or PuedeTocar()). Acierto/Fallo are the game's: after its own
// marks a hit calls SumarPuntosAcierto() and a miss RestarPuntosFallo(); both do nothing once
// play has ended, so no late routine or delayed call changes the score.
//
// Transitions that hold the clock (fades, reveals, flights, volleys): EmpezarTransicion() at
// their start and AcabarTransicion() at their end. While any is running `jugando` is false.
// The end of a transition never sets play running while paused or ended: a transition that
// ends under the pause panel leaves play to resume on ContinuarDesdePause. Transitions may
// overlap (they are counted). A game whose play begins with a transition (its first board
// shows something before taps count) starts one inside RellenarJuegoInicial.
//
// Pause: PoliticaPausa::SoloBandera only clears `jugando`; TiempoEscalaCero also sets the
// engine's time scale to 0 until play continues, restarts or is left from the pause panel.
//
// Also for the game: Sonar("respuestaCorrecta") plays a source of the scene's sound manager
// when sound is on; Umbral(i) reads the threshold table; `time` may be set by the level
// set-up (a clock whose length depends on the mode). The scene includes the common panels
// ({"include": "comun/PanelesJuego"}), appends its board to "panelJuego" and sets the
// phrases of "tituloJuego" and "textoComoJugar" and the sprite of "iconoJuego".
class ControladorJuego : public engine::Behaviour {
public:
    explicit ControladorJuego(DefinicionJuego definicion);
    ~ControladorJuego() override;

    void Awake() override;
    void Start() override;
    void Update() final;
    void LateUpdate() final;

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
    void DisplayTime(float timeToDisplay);
    void ReiniciarPartida();
    void AcabarJuego();
    void SubirBarraEmpezarCoroutine();
    engine::Routine SubirBarraExperienciaNivelJuego();

    // Score steps of a hit and a miss (the game's Acierto/Fallo call them after their marks).
    void SumarPuntosAcierto();
    void RestarPuntosFallo();

    // A transition that holds the clock starts / ends (see the class comment).
    void EmpezarTransicion();
    void AcabarTransicion();

    EstadoJuego Estado() const;
    bool PuedeTocar() const { return jugando; }
    const DefinicionJuego& Definicion() const { return definicion_; }
    // The settlement of the ended play (empty before the end).
    const std::optional<LiquidacionPartida>& Liquidacion() const { return liquidacion_; }

    // Common fields.
    int puntuacionInt = 0;
    int puntosGanadosPorAcierto = 0;
    int nivelJuego = 0;
    int dificultadGeneral = 0;
    int numeroMonedasADar = 0;
    float time = 0.f;
    bool jugando = false;
    bool acabado = false;
    bool cuentaAtras5SegActiva = false;

    engine::Handle<engine::Text> tiempoText;
    engine::Handle<engine::Text> puntuacionText;
    engine::Handle<engine::Text> puntuacionMaximaInicialText;
    engine::Handle<engine::Text> numeroNivel;
    engine::Handle<engine::Text> puntuacionPanelFinal;
    engine::Handle<engine::Text> rangoActualPanelFinal;
    engine::Handle<engine::Text> recordPanelFinalText;
    engine::Handle<engine::Text> totalExperienciaBarraFinal;
    engine::Handle<engine::Text> monedasPanelFinalText;  // coins held (hidden by the end)
    engine::Handle<engine::Text> textoCuentaAtras;       // the 3-2-1 of the countdown

    engine::Handle<engine::Node> panelInicio;
    engine::Handle<engine::Node> panelComoJugar;
    engine::Handle<engine::Node> countDownInicial;
    engine::Handle<engine::Node> panelJuego;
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
    virtual void ActualizarJuego() {}
    virtual void AlAcabarPartida() {}

    // Points per hit of the play's level with the game's divisor (+1 where the game says so).
    int PuntosDelNivel(int divisor, bool masUno = false) const;
    // The scene's level-threshold table, and its entry i (clamped into it).
    std::span<const int> Umbrales() const;
    int Umbral(int nivel) const;

    // The scene's sound manager (may be null) and a sound played when sound is on.
    SoundManager* Sonidos() const;
    void Sonar(const char* fuente);

private:
    enum class Fase { Inicio, ComoJugar, CuentaAtras, Juego, Fin };

    void RegistrarMetodos();
    void DeclararCampos();
    void PasoReloj();
    void ActualizarJugando();
    void SalidaTresVias();
    void SalidaDosVias();
    void RestaurarEscalaDeTiempo();
    bool PruebaNivelMaestro();
    void EscribirPuntuacion();
    void OcultarMonedas();
    void Disparar(const engine::Handle<engine::Node>& nodo, const char* trigger);
    void Disparar(engine::Node* nodo, const char* trigger);
    int ValorAlmacen(const std::string& clave, int porDefecto) const;
    engine::Routine CuentaAtras();

    DefinicionJuego definicion_;
    Fase fase_ = Fase::Inicio;
    bool pausado_ = false;
    int transiciones_ = 0;
    std::optional<LiquidacionPartida> liquidacion_;
};

}  // namespace quivela
