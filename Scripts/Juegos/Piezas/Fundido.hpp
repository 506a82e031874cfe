#pragma once
#include <functional>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Image;
struct Time;
}  // namespace engine

namespace quivela {

// A fade of one image by elapsed time: its tint (or only its alpha) goes from `desde` to
// `hasta` over `duracion` seconds. Holds the image weakly: a fade whose image is gone is over.
class Fundido {
public:
    enum class Canal { Tinte, Alfa };

    Fundido(engine::Handle<engine::Image> imagen, engine::Color desde, engine::Color hasta,
            float duracion, Canal canal = Canal::Tinte);
    // An alpha fade: the tint's colour stays, its alpha goes from a to b.
    static Fundido Alfa(engine::Handle<engine::Image> imagen, float desde, float hasta,
                        float duracion);

    // One step: while less than the duration has passed, adds `dt` and writes the blend at
    // the time reached (clamped to the end) and returns true; false once the fade is over.
    bool Paso(float dt);
    bool ImagenViva() const { return static_cast<bool>(imagen_); }
    engine::Image* Imagen() const { return imagen_.get(); }

private:
    engine::Handle<engine::Image> imagen_;
    engine::Color desde_, hasta_;
    float duracion_;
    Canal canal_;
    float t_ = 0.f;
};

// The fade as a routine: a first step at once, then one step per frame; `alFinal` runs after
// the last step while the image still exists.
engine::Routine Fundir(const engine::Time& tiempo, Fundido fundido,
                       std::function<void()> alFinal = {});

// Channel-wise blend of two colours at f (0 gives a, 1 gives b).
engine::Color MezclaColor(engine::Color a, engine::Color b, float f);

}  // namespace quivela
