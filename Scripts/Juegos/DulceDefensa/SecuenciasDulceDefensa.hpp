#pragma once
#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

enum OperacionSecuencia { kSumar = 1, kRestar = 2, kMultiplicar = 3 };

// A six-term sequence that repeats one operation by a fixed step.
struct SecuenciaDulceDefensa {
    int numeroInicial = 0;
    int numeroVariable = 0;     // the step
    int operacionSumORest = 1;  // OperacionSecuencia
    std::array<int, 6> terminos{};
};

// The six terms from the first term, the step and the operation (any other operation adds).
std::array<int, 6> TerminosDeSecuencia(int inicial, int paso, int operacion);

// The draw of a puzzle's sequence: first term, then step by the range (1 to 4, nearer one
// outside), then the operation by its kind (1 adds; 2 draws add or subtract; 3 draws any of the
// three, and a multiplication draws its first term again from 1 to 24 and its step from 2 to 4).
SecuenciaDulceDefensa SorteoSecuencia(engine::Random& random, int dificultadOperacion,
                                      int rangoNumeros);

// The ten candidates before their shuffle: the hidden values in hiding order (repeats kept),
// then distractors, each a random hidden value plus an offset from -7 to 6 that is not listed
// yet. With 2 to 4 hidden values there are always enough within reach; after many draws that
// hit listed values, the first value within reach not listed yet is taken.
std::vector<int> CandidatosSinBarajar(engine::Random& random, const std::vector<int>& ocultos);

}  // namespace quivela
