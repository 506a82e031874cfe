/*
 * Supplies the numbers of the restaurant game: which dish comes, what it costs, how money is
 * written and which totals the bill panel offers. The functions keep no state of their own; the
 * caller owns the generator and the two vectors, which are used up draw by draw and refilled when
 * empty. The price family decides the fractions of the prices and of the wrong totals alike.
 * Totals are compared as the text the player reads, not as floats.
 */
#include "Scripts/Juegos/AComer/CuentasAComer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {

// Draws of a wrong total before it falls back to the bare offset, whose text always differs.
constexpr int kIntentosTotal = 64;

// A real number rounded to `decimales` decimals, halves to even, taken as a double.
float Redondear(double v, int decimales) {
    // Any count other than 1 means two decimals. Example of a half: 0.25 to one decimal is 2.5
    // scaled, which goes to 2 and gives 0.2, while 0.75 gives 0.8.
    const double escala = decimales == 1 ? 10.0 : 100.0;
    return static_cast<float>(std::nearbyint(v * escala) / escala);
}

// Any number outside 1 to 5, such as 0 or 9, becomes 6 and takes the default branch of the
// switches.
int Familia(int familia) {
    return familia >= 1 && familia <= 5 ? familia : 6;
}

// The family's fraction of a wrong total, with its own draws (v is the panel's real draw).
float ConFraccion(engine::Random& random, int familia, float x, float v) {
    switch (familia) {
        case 1:
        case 2:
            return x;
        case 3: {
            const int e = random.range(0, 3);
            const int f = random.range(0, 2);
            if (f == 1 && e == 0) return x + 0.5f;
            if (f == 1 && e == 1) return x - 0.5f;
            return x;
        }
        case 4: {
            const int e = random.range(0, 3);
            // A quarter step from 0 to 1, both included, as the upper bound of range is excluded.
            // A full 1 can cancel an offset of 1, one reason why TotalErroneo checks the text.
            const float q = 0.25f * static_cast<float>(random.range(0, 5));
            return e == 0 ? x + q : e == 1 ? x - q : x;
        }
        case 5: {
            const int e = random.range(0, 3);
            const float y = e == 0 ? x + v : e == 1 ? x - v : x;
            return Redondear(y, 1);
        }
        default: {
            const int e = random.range(0, 2);
            return Redondear(e == 0 ? x + v : x - v, 2);
        }
    }
}

}  // namespace

void LlenarPlatos(std::vector<int>& platos) {
    platos.clear();
    for (int p = kPrimerPlato; p <= kUltimoPlato; ++p) platos.push_back(p);
}

int SorteoPlato(engine::Random& random, std::vector<int>& platos, int anterior) {
    if (platos.empty()) {
        LlenarPlatos(platos);
        // The refill leaves out the dish just served, so it cannot come twice running across two
        // fillings; it returns with the filling after that.
        platos.erase(std::remove(platos.begin(), platos.end(), anterior), platos.end());
    }
    return TomarAlAzar(random, platos);
}

float PrecioPlato(engine::Random& random, int familia) {
    switch (Familia(familia)) {
        case 1:
            return static_cast<float>(random.range(1, 10));
        case 2:
            return static_cast<float>(random.range(1, 15));
        case 3: {
            const float w = static_cast<float>(random.range(1, 10));
            // The inner draw is 1 or 2, so half of the prices end in .5.
            return random.range(1, 3) == 2 ? w + 0.5f : w;
        }
        case 4: {
            const float w = static_cast<float>(random.range(1, 15));
            return w + 0.25f * static_cast<float>(random.range(1, 5) - 1);
        }
        case 5: {
            const float w = static_cast<float>(random.range(1, 15));
            // The fraction can round up to a whole: a draw of 0.97 becomes 1.0, and 14 then costs
            // 15.
            return w + Redondear(random.value(), 1);
        }
        default: {
            const float w = static_cast<float>(random.range(1, 20));
            return w + Redondear(random.value(), 2);
        }
    }
}

std::string TextoDinero(float valor, const std::string& idioma) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(valor));
    std::string s = texto;
    if (const auto punto = s.find('.'); punto != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // The point stops the removal of zeros, so "100.00" ends as "100" and "12.50" as "12.5". A
        // tiny negative value leaves "-0", which loses its sign. The comma for "es" comes last
        // because the steps before it look for a point.
        if (s.back() == '.') s.pop_back();
        if (s == "-0") s.erase(0, 1);
        if (const auto p = s.find('.'); p != std::string::npos && idioma == "es") s[p] = ',';
    }
    return s;
}

void RellenarDesplazamientos(std::vector<int>& desplazamientos) {
    desplazamientos.clear();
    for (int c = 1; c <= 9; ++c) desplazamientos.push_back(c);
}

float TotalErroneo(engine::Random& random, int familia, float cuenta,
                   std::vector<int>& desplazamientos, const std::string& idioma) {
    if (desplazamientos.empty()) RellenarDesplazamientos(desplazamientos);
    // The offset and the real draw are fixed for all attempts; what changes between attempts is
    // the sign and the family's own draws.
    const float c = static_cast<float>(TomarAlAzar(random, desplazamientos));
    const float v = random.value();
    const std::string textoCuenta = TextoDinero(cuenta, idioma);
    for (int intento = 0; intento < kIntentosTotal; ++intento) {
        const float x = random.range(0, 2) == 0 ? cuenta + c : cuenta - c;
        const float total = ConFraccion(random, Familia(familia), x, v);
        // Example in family 4: a bill of 12.5 with offset 1 gives 13.5, and a quarter step of 1
        // taken off returns to 12.5. The texts match, so it draws again.
        if (TextoDinero(total, idioma) != textoCuenta) return total;
    }
    return cuenta + c;
}

PanelCuenta TotalesDelPanel(engine::Random& random, int familia, float cuenta, int n,
                            std::vector<int>& desplazamientos, const std::string& idioma) {
    PanelCuenta panel;
    for (int k = 0; k < n; ++k)
        panel.textos.push_back(
            TextoDinero(TotalErroneo(random, familia, cuenta, desplazamientos, idioma), idioma));
    // With no totals there is no index to draw, and textos[correcto] would be out of bounds.
    if (n < 1) return panel;
    // The right total replaces one of the n wrong ones: with n = 4, four are drawn and three
    // remain. The replaced one has still used up its offset.
    panel.correcto = random.range(0, n);
    panel.textos[static_cast<std::size_t>(panel.correcto)] = TextoDinero(cuenta, idioma);
    return panel;
}

}  // namespace quivela
