#pragma once

namespace engine {
class Random;
}

namespace quivela {

// Ranges of a Stop range family (0 to 4; any other value reads as the nearest family).
struct RangosStop {
    int objetivoMinimo, objetivoMaximo;  // the target, both included
    int casillaMinima, casillaMaxima;    // a square's number, both included, never 0
};
RangosStop RangosDeFamilia(int familia);

// A target of the family: uniform over its range.
int SorteoObjetivoStop(engine::Random& random, int familia);

// A square's number of the family: uniform over its range without 0 (a drawn 0 would be drawn
// again, so the draw skips it).
int SorteoNumeroCasillaStop(engine::Random& random, int familia);

}  // namespace quivela
