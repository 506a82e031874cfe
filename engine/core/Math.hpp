#pragma once
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}

// Axis-aligned rectangle in canvas units: origin at the bottom-left, y grows upwards.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float w = 0.f;
    float h = 0.f;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: applies o first, then this.
    Affine operator*(const Affine& o) const;
    static Affine translate(Vec2 t) { return {1.f, 0.f, 0.f, 1.f, t.x, t.y}; }
    static Affine scale(Vec2 s) { return {s.x, 0.f, 0.f, s.y, 0.f, 0.f}; }
    static Affine rotate(float degrees);  // counter-clockwise
    // False when the transform is singular (a zero scale).
    bool invert(Affine& out) const;
};

struct Color8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color8&, const Color8&) = default;
};

// Real-valued RGBA, each channel nominally 0..1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;
    friend bool operator==(const Color&, const Color&) = default;

    // Clamp to 0..1, scale by 255, round half to even.
    Color8 to8() const;
    static Color from8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
};

}  // namespace engine
