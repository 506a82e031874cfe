#pragma once
#include "Scripts/Juegos/ControladorJuego.hpp"
#include "Scripts/Juegos/GranjasLlevameACasa.hpp"

namespace quivela {

// Reaction game 2: two farms and a central animal; answer left, right or neither. The farms
// are refilled at answer counts fixed per level, at the stored level or up to two above. 40 s.
class LlevameACasa : public ControladorJuego {
public:
    LlevameACasa();

    void PulsaBotonIzquierdo();
    void PulsaBotonDerecho();
    void PulsaBotonAbajo();
    void Acierto();
    void Fallo();
    void SubeNivelEnPartidaONoTrasAcierto();
    void SubeNivelEnPartidaONoTrasFallo();
    void RellenarJuegoCambioDificultad(int dificultadCambio);

    GranjasLlevameACasa granjas;
    int turnosJugados = 0;
    float tiempoFallo = 0.4f;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void AlJugar() override;
    void AlAcabarPartida() override;

private:
    void Responder(RespuestaGranja respuesta);
};

}  // namespace quivela
