/*
 * Draws a round's pictures and buttons and judges the taps that repeat the sequence.
 * SortearRonda's `secuencia` is what Empezar later receives, and Tocar then walks through it one
 * id at a time.
 */
#include "Scripts/Juegos/TodoEnOrden/SecuenciaTodoEnOrden.hpp"

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

std::vector<int> TodasLasImagenes() {
    std::vector<int> ids;
    for (int i = 1; i <= kImagenesSecuencia; ++i) ids.push_back(i);
    return ids;
}

SorteoRonda SortearRonda(engine::Random& random, const std::vector<int>& todas,
                         std::vector<int>& pool, int diferentes, int longitud, int botones) {
    SorteoRonda r;
    SorteoDistinto(random, todas, pool, r.elegidas, diferentes);
    // With nothing chosen the sequence stays empty, and Empezar then leaves the answer closed.
    if (!r.elegidas.empty())
        for (int i = 0; i < longitud; ++i)
            r.secuencia.push_back(
                r.elegidas[static_cast<std::size_t>(random.range(0, int(r.elegidas.size())))]);
    std::vector<int> sinBarajar = r.elegidas;
    // With 4 chosen ids and 5 buttons, one distractor is added; an exhausted pool ends the filling
    // early.
    while (static_cast<int>(sinBarajar.size()) < botones && !pool.empty())
        sinBarajar.push_back(TomarAlAzar(random, pool));
    r.botones = Barajar(random, std::move(sinBarajar));
    return r;
}

void RespuestaSecuencia::Empezar(std::vector<int> secuencia) {
    secuencia_ = std::move(secuencia);
    posicion_ = 0;
    abierta_ = !secuencia_.empty();
}

RespuestaSecuencia::Toque RespuestaSecuencia::Tocar(int id) {
    if (!abierta_ || posicion_ >= static_cast<int>(secuencia_.size())) return Toque::Ignorado;
    const bool bien = secuencia_[static_cast<std::size_t>(posicion_)] == id;
    // Advances on a wrong tap too, so Posicion counts every judged tap.
    ++posicion_;
    if (!bien) {
        abierta_ = false;
        return Toque::Mal;
    }
    if (posicion_ == static_cast<int>(secuencia_.size())) {
        abierta_ = false;
        return Toque::Completa;
    }
    return Toque::Bien;
}

}  // namespace quivela
