#pragma once
#include <array>
#include <string_view>

namespace engine {
class App;
}

namespace quivela {

// The first-run evaluation, scene by scene: four short games, then their results.
inline constexpr std::array<std::string_view, 5> kCadenaEvaluacion{
    "LlevameACasaInicial", "EncuentrameInicial", "AComerInicial", "TodoEnOrdenInicial",
    "ResultadosEvaluacion"};

// The scene after `actual` in the chain that the game has, skipping (and logging) any that is
// missing, so a player is never left on a finished game; the results when none follows.
std::string_view SiguienteDeLaCadena(engine::App& app, std::string_view actual);

// Loads SiguienteDeLaCadena(actual).
void CargarSiguienteDeLaCadena(engine::App& app, std::string_view actual);

}  // namespace quivela
