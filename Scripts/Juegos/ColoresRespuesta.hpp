#pragma once
#include "engine/core/Math.hpp"

namespace quivela {

// Tints every game gives an answered piece: green (0, 128, 55) on a hit, red on a miss.
inline constexpr engine::Color kVerdeAcierto{0.f, 0.5019608f, 0.2156863f, 1.f};
inline constexpr engine::Color kRojoFallo{1.f, 0.f, 0.f, 1.f};

// Folder of the picture set several games share ("<folder><n>", "<folder>cam<n>").
inline constexpr char kRutaImagenesComunes[] = "Imagenes/Juegos/COMUN/";

}  // namespace quivela
