#include "engine/core/Random.hpp"

#include <climits>
#include <cmath>

namespace engine {

Random::Random(std::uint64_t seed) : gen_(seed) {}

void Random::seed(std::uint64_t s) {
    gen_.seed(s);
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Unbiased draw of 0..span-1 by rejection; written out so that a seed gives the same
    // sequence with every standard library.
    const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = gen_();
    while (r >= limit);
    return int(std::int64_t(a) + std::int64_t(r % span));
}

float Random::rangeFloat(float a, float b) {
    // 53 random bits over 2^53 - 1 steps: both 0 and 1 can come out.
    const double u = double(gen_() >> 11) / double((std::uint64_t(1) << 53) - 1);
    const float v = float(double(a) + (double(b) - double(a)) * u);
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

int roundHalfEven(float v) {
    if (std::isnan(v)) return 0;
    const float r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    if (r >= float(INT_MAX)) return INT_MAX;
    if (r <= float(INT_MIN)) return INT_MIN;
    return int(r);
}

int roundedProduct(float factor, int p) {
    const float product = factor * float(p);
    return roundHalfEven(product);
}

}  // namespace engine
