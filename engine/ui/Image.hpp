#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical };

// Nine-slice border of an SVG sprite, in canvas units; the sprite's viewBox units count as
// canvas units. Corners are drawn unscaled, edges stretched along their side, the centre both
// ways. All zero: the sprite is stretched whole.
struct Slice {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    bool any() const { return left > 0.f || right > 0.f || top > 0.f || bottom > 0.f; }
};

// Draws a sprite (by resource path under assets/, no extension) stretched to the node's rect
// (or nine-sliced), multiplied by a tint. With no sprite it draws a plain rect in the tint colour.
class Image : public Component {
public:
    std::string sprite;         // "Imagenes/fondo1"; empty: no sprite
    Color color{1, 1, 1, 1};    // tint
    bool raycastTarget = true;  // takes taps, also when fully transparent
    TapRole tapRole() const override {
        return raycastTarget ? TapRole::CatchingGraphic : TapRole::Graphic;
    }
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    Slice slice;
    // With drawPlainWhenNoSprite false an image without sprite draws nothing (tap catcher).
    bool drawPlainWhenNoSprite = true;

    float fillAmount() const { return fill_; }
    void setFillAmount(float f);  // kept within 0..1

    // The sprite's name: the last path element ("Imagenes/Juegos/COMUN/17" -> "17").
    std::string spriteName() const;

private:
    float fill_ = 1.f;
};

}  // namespace engine
