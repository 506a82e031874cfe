/*
 * Keeps a table from piece to routine id and asks the owner whether that id still runs, so a
 * routine that ends by itself needs no notice here. Starting on a piece first stops what its entry
 * names, then records the new id.
 */
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"

namespace quivela {

// The pointer lasts only until `entradas_` next grows or shrinks.
RutinaPorPieza::Entrada* RutinaPorPieza::Buscar(const engine::Node& pieza) {
    auto e = std::find_if(entradas_.begin(), entradas_.end(),
                          [&](const Entrada& x) { return x.pieza.get() == &pieza; });
    return e == entradas_.end() ? nullptr : &*e;
}

void RutinaPorPieza::Empezar(engine::Node& pieza, engine::Routine rutina) {
    Parar(pieza);
    // The one place where entries are removed: those of vanished pieces and of routines no longer
    // running.
    std::erase_if(entradas_,
                  [&](const Entrada& x) { return !x.pieza || !dueno_.IsRoutineRunning(x.id); });
    // The entry is looked up after this call because a nested start may have changed the vector.
    const engine::RoutineId id = dueno_.StartRoutine(std::move(rutina));
    // A first step that started another routine on the piece stopped this one: keep that one.
    if (Entrada* e = Buscar(pieza)) {
        if (!dueno_.IsRoutineRunning(e->id)) e->id = id;
    } else {
        entradas_.push_back({pieza.handle(), id});
    }
}

void RutinaPorPieza::Parar(const engine::Node& pieza) {
    if (Entrada* e = Buscar(pieza)) {
        dueno_.StopRoutine(e->id);
        e->id = {};
    }
}

bool RutinaPorPieza::Activa(const engine::Node& pieza) const {
    auto e = std::find_if(entradas_.begin(), entradas_.end(),
                          [&](const Entrada& x) { return x.pieza.get() == &pieza; });
    return e != entradas_.end() && dueno_.IsRoutineRunning(e->id);
}

}  // namespace quivela
