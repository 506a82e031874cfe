#include "Scripts/ControladorTodosLosJuegos.hpp"

#include <array>
#include <string_view>

#include "Scripts/Claves.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
// The eighteen games whose scenes the list opens, each through "AbrirJuego<Game>".
constexpr std::array<std::string_view, 18> kJuegosDeLaLista = {
    "Encuentrame", "Iguales",     "SigueElCamino",     "CualSoy",     "Stop",
    "AComer",      "Descubreme",  "Laboratorio",       "DulceDefensa", "Repetidos",
    "IgualQueTu",  "EnElEspejo",  "EncuentraMiPareja", "TodoEnOrden", "HoraDelPostre",
    "DeMenorAMayor", "LlevameACasa", "Pulsame"};
constexpr std::array<const char*, 4> kFondos = {"Imagenes/fondo17", "Imagenes/fondo18",
                                                "Imagenes/fondo19", "Imagenes/fondo20"};
}  // namespace

ControladorTodosLosJuegos::ControladorTodosLosJuegos() {
    field("fondoJuego", fondoJuego);
    field("numeroMonedasPanelGeneral", numeroMonedasPanelGeneral);
    method("SeleccionarFondo", [this] { SeleccionarFondo(); });
    method("AtrasDesdeScenaTodosLosJuegos", [this] { AtrasDesdeScenaTodosLosJuegos(); });
    for (std::string_view juego : kJuegosDeLaLista) {
        std::string escena(juego);
        method("AbrirJuego" + escena, [this, escena] { app().loadScene(escena); });
    }
}

void ControladorTodosLosJuegos::Awake() {
    ControladorConRateo::Awake();
    SeleccionarFondo();
    if (numeroMonedasPanelGeneral)
        numeroMonedasPanelGeneral->setText(
            std::to_string(app().store().getInt(std::string(kMonedas), 0)));
}

void ControladorTodosLosJuegos::Start() { ComprobarSacarPanelRatear(); }

void ControladorTodosLosJuegos::SeleccionarFondo() {
    const int r = app().random().range(1, 5);
    if (fondoJuego) fondoJuego->sprite = kFondos[r - 1];
}

void ControladorTodosLosJuegos::AtrasDesdeScenaTodosLosJuegos() {
    app().loadScene("InicioGeneral");
}

}  // namespace quivela
