/*
 * Defines a four-float value type whose arithmetic is inline and mostly constexpr, with only
 * stream output declared for definition elsewhere. Length-based operations build on SqrMagnitude:
 * Magnitude takes its root, Normalized and Distance use Magnitude, and operator== compares the
 * squared length of a difference. Lerp clamps its factor and hands over to LerpUnclamped.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "engine/Check.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4D vector of floats (shader parameters and the like). Equality is approximate: the squared length of the
// difference is below 1e-10.
struct Vector4 {
    // Braced initialisers fill the fields by position, so the order x, y, z, w must stay as it is.
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // w is 0 unless given, so a caller that needs 1 there has to pass it.
    static constexpr Vector4 FromVector3(Vector3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
    static constexpr Vector4 FromVector2(Vector2 v, float z = 0, float w = 0) { return {v.x, v.y, z, w}; }
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }

    float& operator[](int i) {
        // The selection below ends in a plain else, so without this check any index outside 0..3
        // would reach w.
        ENGINE_CHECK(i >= 0 && i < 4, "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    float operator[](int i) const {
        ENGINE_CHECK(i >= 0 && i < 4, "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; vectors shorter than 1e-5 give zero.
    Vector4 Normalized() const {
        const float m = Magnitude();
        // The length limit also keeps a zero vector from being divided by 0. (0, 3, 0, 4) has
        // length 5 and gives (0, 0.6, 0, 0.8).
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
    }

    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // A t outside 0..1 extrapolates along the line: from 2 to 6 with t = 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // t clamped to 0..1.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // A NaN t fails both comparisons and passes through into the result.
        return LerpUnclamped(a, b, t < 0 ? 0.0f : (t > 1 ? 1.0f : t));
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator+(Vector4 a) { return a; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Not transitive: steps of 6e-6 in x compare equal (3.6e-11), but two of them together do not
// (1.44e-10). Do not rely on it for hashing or for grouping values.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace engine
