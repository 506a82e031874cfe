#pragma once
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/LlevameACasa/JuegoLlevameACasa.hpp"

namespace quivela {

// Reaction game 2: two farms and a central animal; answer left, right or neither. The farms
// are refilled at answer counts fixed per level, at the stored level or up to two above. 40 s.
class LlevameACasa : public JuegoLlevameACasa<ControladorJuego> {
public:
    LlevameACasa();

    void RellenarJuegoCambioDificultad(int dificultadCambio);

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void AlJugar() override;
    void AlAcabarPartida() override;
    void RestarPuntosDelFallo() override;
    void RecargarSiToca(bool acierto) override;
};

}  // namespace quivela
