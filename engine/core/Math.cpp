/*
 * Composes and inverts 2-D affine transforms and converts colours between float and 8-bit
 * channels.
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::rotate(float degrees) {
    if (degrees == 0.f) return {};
    const double r = double(degrees) * 3.14159265358979323846 / 180.0;
    const float cs = float(std::cos(r)), sn = float(std::sin(r));
    return {cs, sn, -sn, cs, 0.f, 0.f};
}

bool Affine::invert(Affine& out) const {
    const float det = a * d - b * c;
    if (det == 0.f || !std::isfinite(det)) return false;
    const float inv = 1.f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the inverse linear part just stored, so out must be a different object from this one. A
    // scale of 2 with tx 10 inverts to a scale of 0.5 with tx -5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

static std::uint8_t channel8(float v) {
    // Written as a negated comparison because NaN fails every ordering test and so lands here too,
    // before the cast to an integer.
    if (!(v > 0.f)) return 0;  // also NaN
    if (v >= 1.f) return 255;
    return std::uint8_t(std::nearbyint(v * 255.f));
}

Color8 Color::to8() const {
    return {channel8(r), channel8(g), channel8(b), channel8(a)};
}

Color Color::from8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace engine
