#pragma once
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/TodoEnOrden/JuegoTodoEnOrden.hpp"

namespace quivela {

// Memory game 2: a sequence of pictures shown one at a time, then tapped back in order on 5
// or 10 answer buttons; an answer strip shows each tap with its mark. Five rounds, no clock;
// the pause stops time.
class TodoEnOrden : public JuegoTodoEnOrden<ControladorJuego> {
public:
    TodoEnOrden();

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;
    void PrepararRondaDelJuego() override;
};

}  // namespace quivela
