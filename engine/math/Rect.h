#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position (x, y) of its minimum corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // Setters of one edge keep the opposite edge where it is.
    constexpr void SetXMin(float v) { width += x - v; x = v; }
    constexpr void SetYMin(float v) { height += y - v; y = v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    // Moves the rectangle so its centre is c, size kept.
    constexpr void SetCenter(Vector2 c) { x = c.x - width / 2; y = c.y - height / 2; }

    // Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // True when the interiors intersect.
    constexpr bool Overlaps(Rect o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

std::ostream& operator<<(std::ostream& out, Rect r);

}  // namespace engine
