#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace quivela {

// Holder of the level-threshold table of a game scene. Becomes the shared instance when none
// is live; goes with its scene.
class ControladorGeneral : public engine::Behaviour {
public:
    ControladorGeneral();

    void Awake() override;

    // Entry `nivel` of the table, with the index clamped into it.
    int Umbral(int nivel) const;

    std::vector<int> puntuacionInicialNivelJuego;  // 37 entries, index = game level
};

}  // namespace quivela
