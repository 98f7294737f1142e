/*
 * Small value types for 2D points, 8-bit colours and axis-aligned rectangles, computed inline; the
 * distance and stepping helpers are built from Vec2's own operators and length().
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Floats are compared exactly, so two points that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// Moves from towards to by at most maxStep, landing exactly on `to`.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.length();
    // The zero test matters when maxStep is negative and the points coincide: without it the line
    // below would divide by zero.
    if (len <= maxStep || len == 0.0f) return to;
    return from + d * (maxStep / len);
}

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Each cast keeps the low 8 bits: 0x140c1c gives 20, 12, 28, and bits above the 24th are
    // dropped.
    static Color hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // x, y: lower-left corner
    // All four edges count as inside, so a point on the border of two touching rectangles can be
    // in both.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

} // namespace engine
