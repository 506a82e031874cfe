#pragma once
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Behaviour;
}

namespace quivela {

// One live routine per piece: starting a routine on a piece stops the one already running
// there. The routines belong to `dueno` (they end with it); pieces are held weakly.
class RutinaPorPieza {
public:
    explicit RutinaPorPieza(engine::Behaviour& dueno) : dueno_(dueno) {}

    void Empezar(engine::Node& pieza, engine::Routine rutina);
    void Parar(const engine::Node& pieza);
    bool Activa(const engine::Node& pieza) const;

private:
    struct Entrada {
        engine::Handle<engine::Node> pieza;
        engine::RoutineId id;
    };
    Entrada* Buscar(const engine::Node& pieza);

    engine::Behaviour& dueno_;
    std::vector<Entrada> entradas_;
};

}  // namespace quivela
