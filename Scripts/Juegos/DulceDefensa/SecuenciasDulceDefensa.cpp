/*
 * Generates the numbers of a DulceDefensa puzzle: a six-term sequence, then a candidate list built
 * around the terms chosen to be hidden. Nothing is stored between calls, and the caller picks the
 * hidden terms and shuffles the candidates.
 */
#include "Scripts/Juegos/DulceDefensa/SecuenciasDulceDefensa.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"

namespace quivela {

namespace {

constexpr int kCandidatos = 10;
constexpr int kDesplazamientoMinimo = -7, kDesplazamientoMaximo = 6;
constexpr int kIntentos = 1000;

struct Rangos {
    int inicialMinimo, inicialMaximo, pasoMinimo, pasoMaximo;
};
// Each row is indexed by range minus 1, and both ends of each span are included. The last two rows
// allow a step of zero or below, so a sequence may stand still, or fall while adding.
constexpr Rangos kRangos[4] = {
    {1, 19, 1, 6}, {1, 49, 1, 14}, {-50, 49, -10, 11}, {-100, 99, -15, 24}};

int Entre(engine::Random& random, int a, int b) {
    return random.range(a, b + 1);
}

bool Listado(const std::vector<int>& lista, int v) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

}  // namespace

std::array<int, 6> TerminosDeSecuencia(int inicial, int paso, int operacion) {
    std::array<int, 6> t{};
    t[0] = inicial;
    // Each term builds on the one before: 5 with step 3 and kRestar gives 5, 2, -1, -4, -7, -10.
    for (std::size_t k = 1; k < t.size(); ++k) {
        switch (operacion) {
            case kRestar:
                t[k] = t[k - 1] - paso;
                break;
            case kMultiplicar:
                t[k] = t[k - 1] * paso;
                break;
            default:
                t[k] = t[k - 1] + paso;
                break;
        }
    }
    return t;
}

SecuenciaDulceDefensa SorteoSecuencia(engine::Random& random, int dificultadOperacion,
                                      int rangoNumeros) {
    const Rangos& r = kRangos[std::clamp(rangoNumeros, 1, 4) - 1];
    SecuenciaDulceDefensa s;
    s.numeroInicial = Entre(random, r.inicialMinimo, r.inicialMaximo);
    s.numeroVariable = Entre(random, r.pasoMinimo, r.pasoMaximo);
    const int kind = std::clamp(dificultadOperacion, 1, 3);
    s.operacionSumORest = kind == 1 ? kSumar : Entre(random, 1, kind);
    // The redraw keeps products readable: the largest sixth term is 24 * 4^5 = 24576, while 19
    // with step 6 from the first range would reach 147744.
    if (s.operacionSumORest == kMultiplicar) {
        s.numeroInicial = Entre(random, 1, 24);
        s.numeroVariable = Entre(random, 2, 4);
    }
    s.terminos = TerminosDeSecuencia(s.numeroInicial, s.numeroVariable, s.operacionSumORest);
    return s;
}

std::vector<int> CandidatosSinBarajar(engine::Random& random, const std::vector<int>& ocultos) {
    std::vector<int> lista = ocultos;
    // Without a hidden value there is no base to offset, and the index draw below would have an
    // empty range.
    if (ocultos.empty()) return lista;
    const int n = static_cast<int>(ocultos.size());
    while (static_cast<int>(lista.size()) < kCandidatos) {
        bool hallado = false;
        for (int intento = 0; intento < kIntentos && !hallado; ++intento) {
            const int v = ocultos[static_cast<std::size_t>(random.range(0, n))] +
                          Entre(random, kDesplazamientoMinimo, kDesplazamientoMaximo);
            // Hidden values are listed from the start, so a distractor never equals one. With 11
            // and 5 hidden, 11 with offset -6 gives 5 and is drawn again.
            if (!Listado(lista, v)) {
                lista.push_back(v);
                hallado = true;
            }
        }
        // Scans the reachable values in order, so the outer loop ends even when the random draws
        // keep hitting listed ones.
        for (std::size_t i = 0; i < ocultos.size() && !hallado; ++i)
            for (int d = kDesplazamientoMinimo; d <= kDesplazamientoMaximo && !hallado; ++d)
                if (!Listado(lista, ocultos[i] + d)) {
                    lista.push_back(ocultos[i] + d);
                    hallado = true;
                }
        if (!hallado) break;  // cannot happen: 14 values in reach of each, at most 9 listed
    }
    return lista;
}

}  // namespace quivela
