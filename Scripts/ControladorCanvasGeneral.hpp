#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace quivela {

// Scale factors for a screen of height / width `res`; none above 1.79. A 16:9 screen (1.78)
// is in the last band and is scaled.
struct EscalasPantalla {
    bool scalar = false;
    float scaleAAplicar = 1.f;
    float scaleAAplicarPeque = 1.f;
    float scaleAAplicarMini = 1.f;
};
EscalasPantalla EscalasParaProporcion(float res);

// Shrinks chosen objects of its scene on screens at most 1.79 times as tall as they are wide;
// a resized window is measured again and the objects rescaled.
class ControladorCanvasGeneral : public engine::Behaviour {
public:
    ControladorCanvasGeneral();
    void Awake() override;
    void Start() override;
    void ScreenResized() override;

    float h = 0.f, w = 0.f, res = 0.f;
    float scaleAAplicar = 0.f, scaleAAplicarPeque = 0.f, scaleAAplicarMini = 0.f;
    bool scalar = false;

    std::vector<engine::Handle<engine::Node>> ObjetosAEscalarTotal;
    std::vector<engine::Handle<engine::Node>> ObjetosAEscalarTotalPeque;
    std::vector<engine::Handle<engine::Node>> ObjetosAEscalarSoloEscala;
    std::vector<engine::Handle<engine::Node>> ObjetosAEscalarMasPequeño;
    std::vector<engine::Handle<engine::Node>> ObjetosAEscalarMasMini;

private:
    void Aplicar();
    // Each listed object's scale in the scene, put back when a resize leaves no band.
    std::vector<std::pair<engine::Handle<engine::Node>, engine::Vec2>> escalaOriginal_;
};

}  // namespace quivela
