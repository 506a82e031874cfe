#pragma once
#include "engine/core/Math.hpp"

namespace quivela {

// Tints every game gives an answered piece: green (0, 128, 55) on a hit, red on a miss.
inline constexpr engine::Color kVerdeAcierto{0.f, 0.5019608f, 0.2156863f, 1.f};
inline constexpr engine::Color kRojoFallo{1.f, 0.f, 0.f, 1.f};

// A colour of 8 bits per channel as the tint of an image or a label.
inline engine::Color DesdeOcho(engine::Color8 c) {
    return engine::Color::from8(c.r, c.g, c.b, c.a);
}

// Folder of the picture set several games share ("<folder><n>", "<folder>cam<n>").
inline constexpr char kRutaImagenesComunes[] = "Imagenes/Juegos/COMUN/";

}  // namespace quivela
