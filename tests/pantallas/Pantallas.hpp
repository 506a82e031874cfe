#pragma once
// Walks the game's screens for the checks of tests/pantallas: every scene file, and the
// states a player first meets on each.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {

// Names of the scene files under assets/scenes (not the shared includes of its folders).
std::vector<std::string> EscenasDelJuego();

// The node and its active descendants, parents first.
void RecorrerActivos(engine::Node& n, const std::function<void(engine::Node&)>& visitar);
// Its path of names from the canvas, for messages.
std::string Ruta(const engine::Node& n);
// A button that a finger can press (it catches taps).
bool AlcanzaElDedo(const engine::Node& n);

struct Recorrido {
    std::string escena;
    std::string idioma = "es";
    int ancho = 540, alto = 960;  // window pixels
    // A returning player: first run done, and a record in every game so play starts at once.
    bool veterano = false;
};

// Opens the screen in a fresh app and calls `visitar` on each state: "opened" (on the first
// screen also with each notice of the store), each hidden "panel..." node shown on its own,
// and, for each button of the opened screen that keeps the player on it, each toast its
// outward action can bring and the screen 4 s after its tap (and, where the screen carries the
// game panels, after the play's end).
void RecorrerEstados(const Recorrido& r,
                     const std::function<void(test::Harness&, const std::string& estado)>& visitar);

}  // namespace quivela::prueba
