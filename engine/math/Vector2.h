/*
 * Provides a small 2D float vector passed by value, with its arithmetic defined inline and the
 * longer operations only declared. Most of it is constexpr; what needs a square root or an index
 * check is not. Methods that build a new vector leave their inputs alone, while Normalize, the
 * compound operators and the writable index change the object in place. Equality has a tolerance,
 * so code that needs an exact match must compare the components itself.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "engine/Check.h"

namespace engine {

// A 2D vector of floats. Equality is approximate: the squared length of the difference is below 1e-10.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    // Returns a reference, so v[1] = 3 writes y.
    float& operator[](int i) {
        ENGINE_CHECK(i >= 0 && i < 2, "Vector2 index out of range");
        return i == 0 ? x : y;
    }
    float operator[](int i) const {
        ENGINE_CHECK(i >= 0 && i < 2, "Vector2 index out of range");
        return i == 0 ? x : y;
    }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths without a square root: (3, 4) gives 25, to be compared with a
    // squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; vectors shorter than 1e-5 give zero.
    Vector2 Normalized() const {
        const float m = Magnitude();
        // The limit avoids dividing by a zero or tiny length, and a NaN length fails the
        // comparison and gives zero too. Callers must therefore allow for a result that is not
        // unit.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave the
    // result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // t clamped to 0..1.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0.0f : (t > 1 ? 1.0f : t));
    }
    // A step that would reach or pass target returns target exactly, so repeated calls with a
    // positive step do not oscillate around it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Shortens v to maxLength with its direction kept; shorter vectors come back unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator+(Vector2 a) { return a; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Component-wise, as the engine's 2D vector allows.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Divisors are not checked, so each component of b must be nonzero for a finite result.
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// The limit corresponds to a distance of 1e-5. The relation is not transitive: x values 0, 0.8e-5
// and 1.6e-5 match their neighbours, but the first and last differ, so it is unsuitable for
// hashing or ordering.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace engine
