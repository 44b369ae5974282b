#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray;

// A plane of points p with Dot(normal, p) + distance == 0; the normal is unit length and points to the
// positive side.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    // Through the point, facing along the normal.
    Plane(Vector3 normal, Vector3 point);
    // Through three points; the normal follows Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane flipped() const { return Plane(-normal, -distance); }
    // Where the ray meets the plane: true when it does ahead of its origin. `enter` is the signed distance
    // along the ray (negative when the plane lies behind), 0 when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const;
};

std::ostream& operator<<(std::ostream& out, const Plane& plane);

}  // namespace engine
