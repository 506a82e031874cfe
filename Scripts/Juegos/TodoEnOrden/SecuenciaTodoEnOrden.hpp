#pragma once
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// The rules of a sequence round, free of any scene: the draws of its pictures and buttons and
// the judging of the taps that repeat it. TodoEnOrden and any other controller of the game use
// them.

inline constexpr int kImagenesSecuencia = 196;  // picture ids 1 to 196 of the shared set

// Ids 1 to 196.
std::vector<int> TodasLasImagenes();

// The round's draws. `elegidas`: M distinct ids taken from `pool` (reset to `todas` first);
// `secuencia`: N draws among them (repeats allowed); `botones`: the k ids of the answer
// buttons in button order (the chosen ids and, while fewer than k, distractors taken from what
// is left of the pool, then shuffled).
struct SorteoRonda {
    std::vector<int> elegidas;
    std::vector<int> secuencia;
    std::vector<int> botones;
};
SorteoRonda SortearRonda(engine::Random& random, const std::vector<int>& todas,
                         std::vector<int>& pool, int diferentes, int longitud, int botones);

// The answer phase of one round: each tap is judged against the next expected picture. Only
// taps while `abierta` and inside the sequence count; the first wrong tap closes it.
class RespuestaSecuencia {
public:
    enum class Toque {
        Ignorado,  // closed, or past the end of the sequence
        Bien,      // right, more to come
        Completa,  // right and the last one: the round is a hit
        Mal,       // wrong: the round is a miss
    };

    void Empezar(std::vector<int> secuencia);
    Toque Tocar(int id);
    bool Abierta() const { return abierta_; }
    int Posicion() const { return posicion_; }
    const std::vector<int>& Secuencia() const { return secuencia_; }

private:
    std::vector<int> secuencia_;
    int posicion_ = 0;
    bool abierta_ = false;
};

}  // namespace quivela
