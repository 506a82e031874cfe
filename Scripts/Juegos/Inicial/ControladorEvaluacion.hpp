#pragma once
#include <string>

#include "Scripts/Juegos/Flujo/NucleoJuego.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

// What an evaluation game is beside its own board: `nombre` is its scene, `juego` the full
// game whose song it stops, `numero` its place in the chain (its key "JuegoInicial_<n>").
struct DefinicionEvaluacion {
    DefinicionJuego juego;
    std::string cancion;  // the game whose song source is stopped at the end
    int numero = 1;
};

// The flow of a first-run evaluation game: the how-to-play panel when the scene opens, its
// play button to the 3-2-1, then play (with the clock where the game has one) with fixed points
// per hit and per miss. No start panel, pause, final panel, record, level, coins or KVT. At the
// end it stores "JuegoInicial_<n>" once and 1.5 s later loads the chain's next scene.
//
// A game supplies AlJugar() (its first board), its taps, and may add AlAcabar() (what it hides
// at the end). Its own end condition calls AcabarJuego().
class ControladorEvaluacion : public NucleoJuego {
public:
    static constexpr float kEsperaSiguiente = 1.5f;

    explicit ControladorEvaluacion(DefinicionEvaluacion definicion);

    void Start() override;

    // The how-to-play panel's play button (either name).
    void EmpezarMarchaAtrasDesdeTutorial();
    void JugarDesdePanelComoJugar();
    // 3.45 s after the button: play starts.
    void Jugar();
    void AcabarJuego() final;
    void CargarSigJuego();

    // "JuegoInicial_<n>".
    std::string ClaveResultado() const;

    engine::Handle<engine::Node> panelComoJugar;
    engine::Handle<engine::Image> fondoJuego;

protected:
    virtual void AlJugar() = 0;
    virtual void AlAcabar() {}
    // A miss: the fixed deduction (points per hit / 3), clamped at 0.
    void RestarPuntosFijos();

private:
    DefinicionEvaluacion evaluacion_;
    bool cuentaEmpezada_ = false;
};

}  // namespace quivela
