#pragma once
#include <string_view>

namespace engine {
class Random;
}

namespace quivela {

// One Pulsame level: the points divisor, the object kinds in play (2 to 4) and the spawn
// interval, which is also an object's fade-in and a miss mark's fade-out.
struct NivelPulsame {
    int divisor = 0;
    int tipos = 0;
    float intervalo = 0.f;
};

// The row of a stored mode and level (FilaDeNivel); a level outside 1 to 30 plays the nearest.
NivelPulsame NivelDePulsame(int modo, int nivel);

// Sprite names of the object kinds; the target is the green circle.
inline constexpr std::string_view kCirculoVerde = "CirculoVerde";
inline constexpr std::string_view kCirculoRojo = "CirculoRojo";
inline constexpr std::string_view kCuadradoVerde = "CuadradoVerde";
inline constexpr std::string_view kTrianguloVerde = "TrianguloVerde";

// The kind drawn as r (0 to 99) with `tipos` kinds in play: 20 in 100 distractors, shared out
// among the kinds; any other count of kinds gives the green circle.
std::string_view TipoDeObjeto(int tipos, int r);
// The kind of the next object: r drawn from 0 to 100 when 2 to 4 kinds are in play.
std::string_view SorteoTipoDeObjeto(engine::Random& random, int tipos);

}  // namespace quivela
