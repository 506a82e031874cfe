#pragma once
#include "Scripts/Juegos/ControladorJuego.hpp"
#include "Scripts/Juegos/PantallaTodoEnOrden.hpp"

namespace quivela {

// Memory game 2: a sequence of pictures shown one at a time, then tapped back in order on 5
// or 10 answer buttons; an answer strip shows each tap with its mark. Five rounds, no clock;
// the pause stops time.
class TodoEnOrden : public ControladorJuego, public PantallaTodoEnOrden {
public:
    TodoEnOrden();

    void ObjetoClicado(engine::Node& boton);
    void Acierto();
    void Fallo();
    void AcabarOSiguiente();
    void EmpezarNuevaRonda();

    int turnosJugados = 0;
    bool fallado = false;

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    void MarcarRonda(bool acierto);
};

}  // namespace quivela
