#pragma once
#include "Scripts/Juegos/GranjasLlevameACasa.hpp"
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"

namespace quivela {

// Evaluation game 1: LlevameACasa's farms with eight animals, three per farm, refilled every
// fourth answer; 125 points a hit, 41 off a miss. 25 s.
class LlevameACasaInicial : public ControladorEvaluacion {
public:
    static constexpr int kAnimales = 8;
    static constexpr int kAnimalesGranja = 3;
    static constexpr int kRecargaCada = 4;

    LlevameACasaInicial();

    void PulsaBotonIzquierdo();
    void PulsaBotonDerecho();
    void PulsaBotonAbajo();
    void Acierto();
    void Fallo();
    void SubeNivelEnPartidaONoTrasAcierto();
    void SubeNivelEnPartidaONoTrasFallo();

    GranjasLlevameACasa granjas;
    int turnosJugados = 0;
    float tiempoFallo = 0.4f;

protected:
    void AlJugar() override;
    void AlAcabar() override;

private:
    void Responder(RespuestaGranja respuesta);
    void RecargarSiToca();
};

}  // namespace quivela
