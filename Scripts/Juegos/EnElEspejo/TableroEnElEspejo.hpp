#pragma once
#include <array>
#include <span>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// One EnElEspejo panel: 5 columns by 3 rows, each slot holding a "cam" picture id or 0 when
// empty. Model slot k and player slot k are partners; the scene binds each player slot's index
// so that the player panel is the model reflected across the line between the panels.
inline constexpr int kColumnasEspejo = 5;
inline constexpr int kFilasEspejo = 3;
inline constexpr int kHuecosEspejo = kColumnasEspejo * kFilasEspejo;
using PanelEspejo = std::array<int, kHuecosEspejo>;

// The tap cycle of a player slot: empty, ciclo[0], ..., ciclo[n - 1], empty again. A value
// that is not in the cycle goes to ciclo[0]; with an empty cycle the value stays.
int SiguienteEnCiclo(int valor, std::span<const int> ciclo);

// A puzzle's model panel: for each picture a free slot is drawn out of `libres`, then its
// picture out of `elegidos`, until either runs out.
PanelEspejo ColocarModelo(engine::Random& azar, std::vector<int>& libres,
                          std::vector<int>& elegidos);

}  // namespace quivela
