#pragma once
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// The restaurant's rules, free of any scene: dish pool, prices, the bin, money text and the
// totals of the bill panel. AComer and any other controller of the restaurant use them.

inline constexpr int kPrimerPlato = 157;  // dishes of the shared picture set: 157 to 196
inline constexpr int kUltimoPlato = 196;

// The dish pool of a play: 157 to 196 in order.
void LlenarPlatos(std::vector<int>& platos);
// Takes a dish out of the pool; an empty pool is first refilled with every dish but `anterior`
// (the one just served).
int SorteoPlato(engine::Random& random, std::vector<int>& platos, int anterior);

// A dish price of a price family 1 to 6 (any other value: 6): a whole part and its fraction.
float PrecioPlato(engine::Random& random, int familia);

// Whether a dish whose draw r (0 to 99) came up goes to the bin: only where the bin is in use,
// at r 0 and 80 to 99.
constexpr bool PlatoSeTira(int r, bool papeleraActiva) {
    return papeleraActiva && (r == 0 || (r >= 80 && r <= 99));
}

// Money as the player reads it: at most two decimals, trailing zeros trimmed, never "-0", with
// the decimal sign of the language ("es" a comma, any other a point). Bills and totals are
// shown and compared in this one form.
std::string TextoDinero(float valor, const std::string& idioma);

// The offsets 1 to 9 a bill panel draws its wrong totals from.
void RellenarDesplazamientos(std::vector<int>& desplazamientos);

// One wrong total of a price family: the bill moved by an offset taken from the pool and the
// family's fraction, drawn again until its text differs from the bill's.
float TotalErroneo(engine::Random& random, int familia, float cuenta,
                   std::vector<int>& desplazamientos, const std::string& idioma);

// The texts of a bill panel of n totals: n wrong totals, one of them replaced by the bill at a
// drawn place (`correcto`, 0-based).
struct PanelCuenta {
    std::vector<std::string> textos;
    int correcto = -1;
};
PanelCuenta TotalesDelPanel(engine::Random& random, int familia, float cuenta, int n,
                            std::vector<int>& desplazamientos, const std::string& idioma);

}  // namespace quivela
