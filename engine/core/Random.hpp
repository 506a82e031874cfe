#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The app's one seedable source of random draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    void seed(std::uint64_t s);
    // Integer from a to b - 1 (a when b <= a).
    int range(int a, int b);
    // Real from a to b, both included.
    float rangeFloat(float a, float b);
    // Real in [0, 1].
    float value() { return rangeFloat(0.f, 1.f); }

private:
    std::mt19937_64 gen_;
};

// Nearest whole number of a single-precision value, halves to the even neighbour.
int roundHalfEven(float v);
// R(factor x p): the product taken in single precision, then roundHalfEven.
int roundedProduct(float factor, int p);

}  // namespace engine
