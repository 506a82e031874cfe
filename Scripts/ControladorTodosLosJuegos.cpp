/*
 * Fills the game list scene with a background and the coin total in Awake, and leaves the rating
 * prompt to Start. The open actions are generated from the game table, so a new entry there gets
 * its action without a change here, provided a scene of the same name exists.
 */
#include "Scripts/ControladorTodosLosJuegos.hpp"

#include <array>

#include "Scripts/Claves.hpp"
#include "Scripts/TablaJuegos.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr std::array<const char*, 4> kFondos = {"Imagenes/fondo17", "Imagenes/fondo18",
                                                "Imagenes/fondo19", "Imagenes/fondo20"};
}  // namespace

ControladorTodosLosJuegos::ControladorTodosLosJuegos() {
    field("fondoJuego", fondoJuego);
    field("numeroMonedasPanelGeneral", numeroMonedasPanelGeneral);
    method("SeleccionarFondo", [this] { SeleccionarFondo(); });
    method("AtrasDesdeScenaTodosLosJuegos", [this] { AtrasDesdeScenaTodosLosJuegos(); });
    // "AbrirJuego<Game>" loads the scene named after the game.
    for (const Juegos& juego : TablaJuegos()) {
        // Copied so that the lambda owns the scene name after the loop has moved on.
        const std::string escena = juego.nombreJuego;
        method("AbrirJuego" + escena, [this, escena] { app().loadScene(escena); });
    }
}

void ControladorTodosLosJuegos::Awake() {
    // The override replaces the base version, so the base set-up has to be called explicitly.
    ControladorConRateo::Awake();
    SeleccionarFondo();
    if (numeroMonedasPanelGeneral)
        numeroMonedasPanelGeneral->setText(
            std::to_string(app().store().getInt(std::string(kMonedas), 0)));
}

void ControladorTodosLosJuegos::Start() {
    ComprobarSacarPanelRatear();
}

void ControladorTodosLosJuegos::SeleccionarFondo() {
    // The upper bound is exclusive: r runs from 1 to 4, and r - 1 covers indexes 0 to 3 of
    // kFondos.
    const int r = app().random().range(1, 5);
    if (fondoJuego) fondoJuego->sprite = kFondos[r - 1];
}

void ControladorTodosLosJuegos::AtrasDesdeScenaTodosLosJuegos() {
    app().loadScene("InicioGeneral");
}

}  // namespace quivela
