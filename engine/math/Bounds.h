#pragma once

#include <cmath>
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray;

// An axis-aligned box given by its centre and its extents (half its size). Boxes that only touch count as
// intersecting, and points on the surface as contained, so a body resting on a floor stays in contact.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    void setSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    bool Contains(Vector3 point) const {
        return std::abs(point.x - center.x) <= extents.x && std::abs(point.y - center.y) <= extents.y &&
               std::abs(point.z - center.z) <= extents.z;
    }
    bool Intersects(const Bounds& other) const {
        return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
               std::abs(center.y - other.center.y) <= extents.y + other.extents.y &&
               std::abs(center.z - other.center.z) <= extents.z + other.extents.z;
    }
    // Grows to include the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis (the extents by half of it).
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
    // Whether the ray meets the box at or after its origin; distance is 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0;
        return IntersectRay(ray, ignored);
    }
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace engine
