#pragma once
// Benchmarks and tests of a game in play start it the same way.
#include <string>

#include "engine/core/App.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::test {

// A game in play at Desafio level 30, its record set so that play starts without how-to.
template <class T>
T& EmpezarDesafio30(test::Harness& h, const std::string& juego) {
    h.store().setInt("Dificultad", 2);
    h.store().setInt("NivelJuegoDesafio" + juego, 30);
    h.store().setInt(juego + "RecordDesafio", 1);
    h.load(juego);
    h.press("botonJugar");
    h.advance(3.5f);
    return *static_cast<T*>(h.app().scene()->controller());
}

}  // namespace quivela::test
