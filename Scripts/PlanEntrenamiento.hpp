#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Juegos.hpp"

namespace engine {
class Random;
}

namespace quivela {

class ListaJuegos;

// The icon of a game on the training screen, "Imagenes/iconoA" to "Imagenes/iconoS"; empty for
// a name that is not a game.
std::string CogerImagenJuego(std::string_view nombreJuego);

// Index of a category's game for today's plan: uniform among the games of `lista` other than
// yesterday's, or among all of them when `ayer` names none of them.
int SortearJuegoCategoria(engine::Random& random, std::span<const Juegos> lista,
                          std::string_view ayer);

// The stored plan as catalogue entries, when it is a whole one: six names of the catalogue, one
// game of each category. Anything else (a name edited from outside, a half-written plan) is
// nullopt, and the screen draws a new one.
std::optional<std::vector<Juegos>> PlanGuardado(const ListaJuegos& lista,
                                                std::span<const std::string> nombres);

// Whether opening slot `indice` makes it the day's last game: every other slot is done and this
// one is not.
bool EsUltimoJuegoDelDia(std::span<const int> jugadosONo, int indice);

}  // namespace quivela
