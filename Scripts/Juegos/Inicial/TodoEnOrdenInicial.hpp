#pragma once
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"
#include "Scripts/Juegos/TodoEnOrden/JuegoTodoEnOrden.hpp"

namespace quivela {

// Evaluation game 4: TodoEnOrden's rounds with a sequence of five drawn from four pictures,
// one row of five buttons, each picture fading over 1.75 s; 500 points a round without a
// mistake. Three rounds, no clock.
class TodoEnOrdenInicial : public JuegoTodoEnOrden<ControladorEvaluacion> {
public:
    TodoEnOrdenInicial();
    void Awake() override;

protected:
    void AlJugar() override;
    void PrepararRondaDelJuego() override;
};

}  // namespace quivela
