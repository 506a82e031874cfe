/*
 * Supports the day's training plan: it finds game icons, draws a category's game, restores a
 * stored plan and detects the last game pending. The functions keep no state; the catalogue, the
 * names and the done flags come from the caller.
 */
#include "Scripts/PlanEntrenamiento.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "Scripts/Claves.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/ListaJuegos.hpp"

namespace quivela {

namespace {
// There is no letter G.
constexpr std::array<std::pair<std::string_view, char>, 18> kLetraIcono = {{
    {"Encuentrame", 'A'},
    {"LlevameACasa", 'B'},
    {"EncuentraMiPareja", 'C'},
    {"CualSoy", 'D'},
    {"Stop", 'E'},
    {"TodoEnOrden", 'F'},
    {"EnElEspejo", 'H'},
    {"Pulsame", 'I'},
    {"Iguales", 'J'},
    {"DeMenorAMayor", 'K'},
    {"HoraDelPostre", 'L'},
    {"AComer", 'M'},
    {"IgualQueTu", 'N'},
    {"SigueElCamino", 'O'},
    {"Descubreme", 'P'},
    {"Laboratorio", 'Q'},
    {"Repetidos", 'R'},
    {"DulceDefensa", 'S'},
}};
}  // namespace

std::string CogerImagenJuego(std::string_view nombreJuego) {
    for (const auto& [juego, letra] : kLetraIcono)
        if (juego == nombreJuego) return std::string("Imagenes/icono") + letra;
    return {};
}

int SortearJuegoCategoria(engine::Random& random, std::span<const Juegos> lista,
                          std::string_view ayer) {
    // Holds positions in `lista`, not games, so the result still indexes the full list after
    // yesterday's game is left out.
    std::vector<int> candidatos;
    for (int i = 0; i < static_cast<int>(lista.size()); ++i)
        if (lista[i].nombreJuego != ayer) candidatos.push_back(i);
    // Happens when every game in the list is yesterday's; repeating it is then allowed.
    if (candidatos.empty())
        for (int i = 0; i < static_cast<int>(lista.size()); ++i) candidatos.push_back(i);
    return TomarAlAzar(random, candidatos);
}

std::optional<std::vector<Juegos>> PlanGuardado(const ListaJuegos& lista,
                                                std::span<const std::string> nombres) {
    if (nombres.size() != kCategorias.size()) return std::nullopt;
    std::vector<Juegos> plan;
    for (const std::string& nombre : nombres) {
        const Juegos* juego = lista.BuscarJuego(nombre);
        if (!juego) return std::nullopt;
        const bool repetida = std::any_of(plan.begin(), plan.end(), [&](const Juegos& j) {
            return j.tipoJuego == juego->tipoJuego;
        });
        // As many names as categories, each with a valid category not seen before, means every
        // category is covered once. A name stored twice fails here as well.
        if (repetida || !EsCategoria(juego->tipoJuego)) return std::nullopt;
        plan.push_back(*juego);
    }
    return plan;
}

bool EsUltimoJuegoDelDia(std::span<const int> jugadosONo, int indice) {
    if (indice < 0 || indice >= static_cast<int>(jugadosONo.size())) return false;
    if (jugadosONo[indice] == 1) return false;
    // Only the value 1 counts as done. With {1, 1, 0, 1, 1, 1}, slot 2 gives true; a second 0
    // anywhere would give false.
    for (int i = 0; i < static_cast<int>(jugadosONo.size()); ++i)
        if (i != indice && jugadosONo[i] != 1) return false;
    return true;
}

}  // namespace quivela
