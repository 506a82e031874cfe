#pragma once
#include <utility>

#include "Scripts/Juegos/TodoEnOrden/PantallaTodoEnOrden.hpp"
#include "engine/core/App.hpp"

namespace quivela {

// The rounds of TodoEnOrden on a game flow `Flujo` (the full one or the evaluation's): taps
// wait through the showing and from the deciding tap on; 1 s after it the round is won or lost,
// its mark set, and 0.75 s later the next round or, after `rondas`, the end of play. The game
// supplies PrepararRondaDelJuego(): its parameters for the round, before the draws; its scene
// has `rondas` round marks and a second button row when `dosFilas`.
template <class Flujo>
class JuegoTodoEnOrden : public Flujo, public PantallaTodoEnOrden {
public:
    static constexpr float kEsperaDecision = 1.f;
    static constexpr float kEsperaSiguiente = 0.75f;

    template <class Definicion>
    JuegoTodoEnOrden(Definicion definicion, int rondas, bool dosFilas)
        : Flujo(std::move(definicion)), rondas_(rondas) {
        DeclararCamposPantalla(
            [this](const std::string& nombre, auto& ref) { this->field(nombre, ref); },
            static_cast<std::size_t>(rondas), dosFilas);
        this->method("ObjetoClicado", [this](const engine::MethodArgs& args) {
            if (args.sender) ObjetoClicado(*args.sender);
        });
        this->method("Acierto", [this] { Acierto(); });
        this->method("Fallo", [this] { Fallo(); });
        this->method("AcabarOSiguiente", [this] { AcabarOSiguiente(); });
    }

    // A tap counts only in the answer phase and inside the sequence.
    void ObjetoClicado(engine::Node& boton) {
        if (!this->jugando) return;
        const auto toque = AnadirRespuesta(boton);
        if (toque == RespuestaSecuencia::Toque::Ignorado) return;
        fallado = toque == RespuestaSecuencia::Toque::Mal;
        if (fallado) {
            Decidir("Fallo");
            this->Sonar("respuestaIncorrecta");
            return;
        }
        this->Sonar("respuestaCorrecta");
        if (toque == RespuestaSecuencia::Toque::Completa) Decidir("Acierto");
    }
    void Acierto() {
        this->SumarPuntosAcierto();
        MarcarRonda(true);
    }
    void Fallo() { MarcarRonda(false); }
    void AcabarOSiguiente() {
        if (turnosJugados >= rondas_)
            this->AcabarJuego();
        else
            EmpezarNuevaRonda();
    }
    void EmpezarNuevaRonda() {
        VaciarRonda();
        this->AcabarTransicion();  // the decision's
        EmpezarRonda();
    }

    int turnosJugados = 0;
    bool fallado = false;

protected:
    virtual void PrepararRondaDelJuego() = 0;

    // The round's draws, then the showing; taps wait for the answer phase.
    void EmpezarRonda() {
        PrepararRondaDelJuego();
        this->EmpezarTransicion();
        auto& app = this->app();
        PrepararRonda(app.random());
        this->StartRoutine(MostrarImagenesAMemorizar(app.time(), listaImagenesAMemorizar,
                                                     velocidadPasarObjetos,
                                                     [this] { this->AcabarTransicion(); }));
    }

private:
    void Decidir(const char* metodo) {
        this->EmpezarTransicion();
        MostrarFilas(false);
        this->Invoke(metodo, kEsperaDecision);
    }
    void MarcarRonda(bool acierto) {
        PantallaTodoEnOrden::MarcarRonda(turnosJugados, acierto);
        ++turnosJugados;
        this->Invoke("AcabarOSiguiente", kEsperaSiguiente);
    }

    int rondas_;
};

}  // namespace quivela
