#pragma once
#include <optional>
#include <span>
#include <string>

#include "Scripts/Juegos/Flujo/DefinicionJuego.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

class SoundManager;

// What every game controller shares, with or without the panels of the full flow
// (ControladorJuego): the play state, the 3-2-1 countdown, the clock and DisplayTime, the score
// label and its triggers, the hit and miss steps, the counted transitions and the sounds.
//
// A controller of its own (a game without start panel or pause) derives from it, starts play
// with EmpezarPartida() (after EmpezarCuentaAtras(...) if it counts down) and supplies
// AcabarJuego(), which must call MarcarAcabado() first.
//
//  - ActualizarJuego(): per-frame work of the game (Update). The clock steps later in the
//    frame (LateUpdate), after the frame's delayed calls and routines, and ends play with
//    AcabarJuego() when it runs out.
//  - AcabarJuego is also a method by name: Invoke("AcabarJuego", 0.7f).
//  - Board taps test `jugando` (or PuedeTocar()). After its own marks a hit calls
//    SumarPuntosAcierto() and a miss RestarPuntosFallo(); both do nothing once play has ended.
//  - Transitions that hold the clock: EmpezarTransicion() / AcabarTransicion(), counted. The end
//    of a transition never sets play running while paused or ended.
//  - EsperaJuego(s) / TiempoDeJuego(): waits and frame time that stand still while paused, for
//    a game whose pause only sets the flag but whose own routines must hold behind the panel.
class NucleoJuego : public engine::Behaviour {
public:
    static constexpr float kDuracionCuentaAtras = 3.45f;

    explicit NucleoJuego(DefinicionJuego definicion);
    ~NucleoJuego() override;

    void Awake() override;
    void Update() final;
    void LateUpdate() final;

    // The play's end: the full flow settles and shows the final panel; a controller of its own
    // does what its game says. Runs once (MarcarAcabado() tells whether this is the first time).
    virtual void AcabarJuego() = 0;

    void DisplayTime(float timeToDisplay);

    // Score steps of a hit and a miss (the game's Acierto/Fallo call them after their marks).
    void SumarPuntosAcierto();
    void RestarPuntosFallo();

    // A transition that holds the clock starts / ends (see the class comment).
    void EmpezarTransicion();
    void AcabarTransicion();

    // The 3-2-1: plays "countdown", shows countDownInicial counting 3, 2, 1 and calls `alAcabar`
    // by name after kDuracionCuentaAtras (the callee hides the countdown). The start of play
    // and a game's countdown between rounds both run it.
    void EmpezarCuentaAtras(const std::string& alAcabar);

    EstadoJuego Estado() const;
    bool PuedeTocar() const { return jugando; }
    const DefinicionJuego& Definicion() const { return definicion_; }

    // Frame time that stands still while paused (and at time scale 0), and a routine wait in it:
    // co_await EsperaJuego(0.2f).
    float TiempoDeJuego() const;
    engine::WaitOn EsperaJuego(float segundos) const;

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
    engine::Handle<engine::Text> textoCuentaAtras;  // the 3-2-1 of the countdown
    engine::Handle<engine::Node> countDownInicial;
    engine::Handle<engine::Node> panelJuego;

protected:
    virtual void ActualizarJuego() {}

    // Play runs from here (the state leaves NoEmpezado).
    void EmpezarPartida();
    // Pause on / off: only the state; what the pause shows is the caller's.
    void PonerPausa(bool enPausa);
    bool Pausado() const { return pausado_; }
    // Marks play ended; false when it already was (AcabarJuego then does nothing).
    bool MarcarAcabado();

    // Points per hit of the play's level with the game's divisor (+1 where the game says so).
    int PuntosDelNivel(int divisor, bool masUno = false) const;
    // The scene's level-threshold table, and its entry i (clamped into it).
    std::span<const int> Umbrales() const;
    int Umbral(int nivel) const;

    // The scene's sound manager (may be null) and a sound played when sound is on.
    SoundManager* Sonidos() const;
    void Sonar(const char* fuente);
    // Sets an animation trigger on a node's animator, if it has one.
    static void Disparar(const engine::Handle<engine::Node>& nodo, const char* trigger);
    static void Disparar(engine::Node* nodo, const char* trigger);
    // Writes a label, if it is there.
    static void Escribir(const engine::Handle<engine::Text>& texto, const std::string& valor);

    // A miss's deduction taken from the score, clamped at 0, with its label and triggers
    // (RestarPuntosFallo with the scheme's deduction; a game of its own may give a fixed one).
    void RestarPuntos(std::optional<int> deduccion);

    void EscribirPuntuacion();
    int ValorAlmacen(const std::string& clave, int porDefecto) const;

private:
    void ColocarPuntuacion();
    void PasoReloj();
    // The clock label: seconds as mm:ss.
    void EscribirReloj(int segundos);
    void ActualizarJugando();
    engine::Routine ContarTresDosUno();

    DefinicionJuego definicion_;
    bool empezado_ = false;
    bool pausado_ = false;
    int transiciones_ = 0;
};

}  // namespace quivela
