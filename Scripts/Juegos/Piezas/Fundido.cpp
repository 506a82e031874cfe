/*
 * Blends an image's colour over elapsed time, keeping the progress inside the fade object. The
 * routine feeds it one frame time after another until a step reports the end, then runs the
 * closing callback.
 */
#include "Scripts/Juegos/Piezas/Fundido.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

engine::Color MezclaColor(engine::Color a, engine::Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

Fundido::Fundido(engine::Handle<engine::Image> imagen, engine::Color desde, engine::Color hasta,
                 float duracion, Canal canal)
    : imagen_(std::move(imagen)),
      desde_(desde),
      hasta_(hasta),
      duracion_(duracion),
      canal_(canal) {}

Fundido Fundido::Alfa(engine::Handle<engine::Image> imagen, float desde, float hasta,
                      float duracion) {
    // The white here never reaches the image, since Paso copies only the alpha on this channel.
    return Fundido(std::move(imagen), {1, 1, 1, desde}, {1, 1, 1, hasta}, duracion, Canal::Alfa);
}

bool Fundido::Paso(float dt) {
    if (!imagen_ || t_ >= duracion_) return false;
    t_ += dt;
    // Only the fraction is clamped: with duration 0.5 and steps of 0.2 it goes 0.4, 0.8, 1, and
    // the fourth call returns false.
    const float f = std::clamp(duracion_ > 0.f ? t_ / duracion_ : 1.f, 0.f, 1.f);
    const engine::Color c = MezclaColor(desde_, hasta_, f);
    if (canal_ == Canal::Alfa)
        imagen_->color.a = c.a;
    else
        imagen_->color = c;
    return true;
}

// `tiempo` is kept by reference across frames, so it must outlive the routine.
engine::Routine Fundir(const engine::Time& tiempo, Fundido fundido, std::function<void()> alFinal) {
    while (fundido.Paso(tiempo.deltaTime)) co_await engine::NextFrame{};
    if (alFinal && fundido.ImagenViva()) alFinal();
}

}  // namespace quivela
