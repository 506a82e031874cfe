#pragma once
#include <utility>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/LlevameACasa/GranjasLlevameACasa.hpp"
#include "engine/core/App.hpp"

namespace quivela {

// The answers of LlevameACasa on a game flow `Flujo` (the full one or the evaluation's): a hit
// shows the next animal at once; a miss reds the frame and hides the buttons for tiempoFallo,
// then the next animal, the white frame and the buttons (not after the end of play). The game
// supplies its miss deduction and its refill rule, both run before the next animal is drawn.
template <class Flujo>
class JuegoLlevameACasa : public Flujo {
public:
    template <class Definicion>
    explicit JuegoLlevameACasa(Definicion definicion) : Flujo(std::move(definicion)) {
        granjas.DeclararCampos([this](const char* nombre, engine::Handle<engine::Node>& ref) {
            this->field(nombre, ref);
        });
        this->method("PulsaBotonIzquierdo", [this] { PulsaBotonIzquierdo(); });
        this->method("PulsaBotonDerecho", [this] { PulsaBotonDerecho(); });
        this->method("PulsaBotonAbajo", [this] { PulsaBotonAbajo(); });
        this->method("SubeNivelEnPartidaONoTrasFallo",
                     [this] { SubeNivelEnPartidaONoTrasFallo(); });
    }

    void PulsaBotonIzquierdo() { Responder(RespuestaGranja::Izquierda); }
    void PulsaBotonDerecho() { Responder(RespuestaGranja::Derecha); }
    void PulsaBotonAbajo() { Responder(RespuestaGranja::Ninguna); }

    void Acierto() {
        this->Sonar("respuestaCorrecta");
        this->SumarPuntosAcierto();
        ++turnosJugados;
        SubeNivelEnPartidaONoTrasAcierto();
    }
    void Fallo() {
        this->Sonar("respuestaIncorrecta");
        RestarPuntosDelFallo();
        granjas.PintarMarco(kRojoFallo);
        ++turnosJugados;
        granjas.MostrarBotones(false);
        this->Invoke("SubeNivelEnPartidaONoTrasFallo", tiempoFallo);
    }
    void SubeNivelEnPartidaONoTrasAcierto() {
        RecargarSiToca(true);
        granjas.MostrarAnimalCentral(this->app().random());
    }
    // Runs also after the end of play (a miss in its last 0.4 s), but shows no buttons then.
    void SubeNivelEnPartidaONoTrasFallo() {
        RecargarSiToca(false);
        granjas.MostrarAnimalCentral(this->app().random());
        granjas.PintarMarco({1, 1, 1, 1});
        if (!this->acabado) granjas.MostrarBotones(true);
    }

    GranjasLlevameACasa granjas;
    int turnosJugados = 0;
    float tiempoFallo = 0.4f;

protected:
    virtual void RestarPuntosDelFallo() = 0;
    // The farms refilled when the answer just counted (a hit or not) calls for it.
    virtual void RecargarSiToca(bool acierto) = 0;

private:
    void Responder(RespuestaGranja respuesta) {
        if (!this->jugando) return;
        if (granjas.EsAcierto(respuesta))
            Acierto();
        else
            Fallo();
    }
};

}  // namespace quivela
