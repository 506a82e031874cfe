/*
 * Pure scoring rules that keep no state: points per hit, the cost of a miss, the score after it
 * and the test for reaching the top level.
 */
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"

#include "Scripts/TablaNiveles.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

int PuntosPorAcierto(std::span<const int> umbrales, int nivel, int divisor, bool masUno) {
    // A next threshold of 500 with divisor 20 gives 25, or 26 with masUno.
    const int cociente = divisor > 0 ? LeerUmbral(umbrales, NivelSiguiente(nivel)) / divisor : 0;
    return masUno ? cociente + 1 : cociente;
}

std::optional<int> DeduccionPorFallo(int modo, int nivel, int p) {
    if (modo == 1) {
        // Integer division can give 0 for a small p, which still counts as a deduction, unlike
        // nullopt.
        if (nivel <= 9) return p / 3;
        if (nivel <= 24) return p / 2;
        return p;
    }
    if (modo != 2) return std::nullopt;
    if (nivel <= 2) return p;
    struct Banda {
        int hastaNivel;
        float factor;
    };
    static constexpr Banda kBandas[] = {{4, 1.1f},  {7, 1.25f}, {10, 1.4f}, {14, 1.7f},
                                        {17, 1.9f}, {22, 2.2f}, {26, 2.5f}};
    // Bands rise by level and the first match wins: level 5 with p = 10 takes 1.25, and 12.5
    // rounds to 12.
    for (const Banda& banda : kBandas)
        if (nivel <= banda.hastaNivel) return engine::roundedProduct(banda.factor, p);
    return engine::roundedProduct(3.f, p);
}

PasoFallo AplicarFallo(int puntuacion, std::optional<int> deduccion) {
    PasoFallo paso{puntuacion, false, false};
    if (deduccion) {
        paso.puntuacion -= *deduccion;
        paso.restado = true;
    }
    if (paso.puntuacion < 0) {
        paso.puntuacion = 0;
        paso.recortado = true;
    }
    return paso;
}

bool AlcanzaNivelMaestro(std::span<const int> umbrales, int nivel, int puntuacion) {
    // Equality leaves out plays already at level 30.
    return nivel == kNivelMaximo - 1 && puntuacion >= LeerUmbral(umbrales, kNivelMaximo);
}

}  // namespace quivela
