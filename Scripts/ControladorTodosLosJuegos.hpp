#pragma once
#include <string>

#include "Scripts/ControladorConRateo.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quivela {

// The list of all games by category: background drawn at random, coins, rating prompt, and
// one open action per game that loads the game's scene.
class ControladorTodosLosJuegos : public ControladorConRateo {
public:
    ControladorTodosLosJuegos();
    void Awake() override;
    void Start() override;

    engine::Handle<engine::Image> fondoJuego;
    engine::Handle<engine::Text> numeroMonedasPanelGeneral;

    void SeleccionarFondo();
    void AtrasDesdeScenaTodosLosJuegos();
};

}  // namespace quivela
