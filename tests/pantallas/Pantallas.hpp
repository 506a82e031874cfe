#pragma once
// Walks the game's screens for the checks of tests/pantallas: every scene file, and the
// states a player first meets on each.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Text.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {

// Names of the scene files under assets/scenes (not the shared includes of its folders).
std::vector<std::string> EscenasDelJuego();

// The node and its active descendants, parents first.
void RecorrerActivos(engine::Node& n, const std::function<void(engine::Node&)>& visitar);
// The node and all its descendants, shown or hidden, parents first.
void RecorrerTodos(engine::Node& n, const std::function<void(engine::Node&)>& visitar);
// Its path of names from the canvas, for messages.
std::string Ruta(const engine::Node& n);
// A button that a finger can press (it catches taps).
bool AlcanzaElDedo(const engine::Node& n);
// Something else takes the taps at the node's centre (a dimmer over the screen behind a
// panel): the finger cannot reach it, wherever it lies.
bool Tapado(const engine::App& app, const engine::Node& n);

// A rect of the node's own units (origin at its pivot) as its four corners on the canvas.
struct Cuadro {
    engine::Vec2 esquina[4];
};
Cuadro EnLienzo(const engine::Node& n, const engine::Rect& propio);
// The node's rect in its own units.
engine::Rect RectPropio(const engine::Node& n);
// The smallest unturned rect holding the corners.
engine::Rect Envolvente(const Cuadro& c);
// Bounding box of a node's rect on the canvas (its turn and scale included).
engine::Rect Caja(const engine::Node& n);
// Where a text's letters are drawn, in its node's own units: a block of the measured size,
// placed in the rect by its margins and alignment as the renderer places it.
engine::Rect TintaPropia(const engine::Node& n, const engine::Text& t, engine::Vec2 medida);
// A window shape the screens are tried at.
struct Forma {
    const char* nombre;
    int ancho, alto;  // window pixels
};
// A test's parameter: a scene at a shape.
struct Caso {
    std::string escena;
    Forma forma;
};
void PrintTo(const Caso& c, std::ostream* os);
// Every scene at every shape.
std::vector<Caso> Casos(const std::vector<Forma>& formas);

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
struct Estado {
    std::string nombre;
    // The hidden panel this state shows on its own (over whatever the screen shows), if any.
    engine::Node* panel = nullptr;
};
void RecorrerEstados(const Recorrido& r,
                     const std::function<void(test::Harness&, const Estado&)>& visitar);

}  // namespace quivela::prueba
