/*
 * Steps a player slot through the puzzle's pictures and scatters the drawn ones over the model
 * panel until one input list is empty.
 */
#include "Scripts/Juegos/EnElEspejo/TableroEnElEspejo.hpp"

#include <algorithm>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"

namespace quivela {

int SiguienteEnCiclo(int valor, std::span<const int> ciclo) {
    if (ciclo.empty()) return valor;
    const auto it = valor == 0 ? ciclo.end() : std::find(ciclo.begin(), ciclo.end(), valor);
    if (it == ciclo.end()) return ciclo.front();
    // With ciclo {7, 3}, 0 gives 7, 7 gives 3 and 3 gives 0, so a slot can be emptied again.
    return it + 1 == ciclo.end() ? 0 : *(it + 1);
}

PanelEspejo ColocarModelo(engine::Random& azar, std::vector<int>& libres,
                          std::vector<int>& elegidos) {
    PanelEspejo panel{};
    while (!libres.empty() && !elegidos.empty()) {
        const int hueco = TomarAlAzar(azar, libres);
        const int id = TomarAlAzar(azar, elegidos);
        if (hueco >= 0 && hueco < kHuecosEspejo) panel[static_cast<std::size_t>(hueco)] = id;
    }
    return panel;
}

}  // namespace quivela
