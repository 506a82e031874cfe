#pragma once
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"
#include "Scripts/Juegos/LlevameACasa/JuegoLlevameACasa.hpp"

namespace quivela {

// Evaluation game 1: LlevameACasa's farms with eight animals, three per farm, refilled every
// fourth answer; 125 points a hit, 41 off a miss. 25 s.
class LlevameACasaInicial : public JuegoLlevameACasa<ControladorEvaluacion> {
public:
    static constexpr int kAnimales = 8;
    static constexpr int kAnimalesGranja = 3;
    static constexpr int kRecargaCada = 4;

    LlevameACasaInicial();

protected:
    void AlJugar() override;
    void AlAcabar() override;
    void RestarPuntosDelFallo() override;
    void RecargarSiToca(bool acierto) override;
};

}  // namespace quivela
