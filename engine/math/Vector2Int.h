/*
 * Provides a 2D integer vector with exact arithmetic and equality, for values that must not drift
 * by rounding. Conversion to Vector2 is an explicit call, and the way back makes the caller choose
 * between floor, ceiling and nearest. Sums, differences and products are plain int operations, so
 * their results must fit in an int.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 2D vector of ints; equality is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int right() { return {1, 0}; }
    static constexpr Vector2Int left() { return {-1, 0}; }

    int& operator[](int i) {
        // The macro arrives through Vector2.h, so that include is needed for more than the Vector2
        // type.
        ENGINE_CHECK(i >= 0 && i < 2, "Vector2Int index out of range");
        return i == 0 ? x : y;
    }
    int operator[](int i) const {
        ENGINE_CHECK(i >= 0 && i < 2, "Vector2Int index out of range");
        return i == 0 ? x : y;
    }

    // Computed in int: with both components within 32767 of zero the sum still fits, but much
    // larger ones overflow.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    // Each product is taken in float because its first factor is converted beforehand, so large
    // components do not overflow an int.
    float Magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }
    // A float holds integers exactly up to 16777216; beyond that neighbouring values can merge, as
    // 16777217 becomes 16777216.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

    static float Distance(Vector2Int a, Vector2Int b) {
        // The differences are taken in int before the length is, so they must fit even though the
        // result is a float.
        return Vector2Int{a.x - b.x, a.y - b.y}.Magnitude();
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Halves to the even neighbour.
    static Vector2Int RoundToInt(Vector2 v) {
        // Ties go to the even integer, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
        return {Mathf::RoundToIntHalfEven(v.x), Mathf::RoundToIntHalfEven(v.y)};
    }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
// The smallest int has no positive counterpart, so it must not be negated.
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator+(Vector2Int a) { return a; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }
// Being exact, this is transitive, unlike the equality of Vector2.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

std::ostream& operator<<(std::ostream& out, Vector2Int v);

}  // namespace engine
