/*
 * Ray and segment geometry in plain functions that keep no state.
 */
#include "engine/physics/ShapeMath.h"

#include <cmath>

namespace engine::detail {

bool RayEntersSphere(const Ray& ray, Vector3 centre, float radius, float& distance) {
    const Vector3 offset = ray.origin - centre;
    const float c = offset.SqrMagnitude() - radius * radius;
    if (c <= 0) return false;
    const float b = Vector3::Dot(offset, ray.direction);
    // Leaving out the squared length of the direction needs a unit direction. From 5 away,
    // straight at a radius of 1: b is -5, c is 24, the root is 1 and the distance 4.
    const float discriminant = b * b - c;
    if (b > 0 || discriminant < 0) return false;
    distance = -b - std::sqrt(discriminant);
    return true;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float length = ab.SqrMagnitude();
    // Guards the division below when both ends coincide.
    if (length == 0) return a;
    float t = Vector3::Dot(p - a, ab) / length;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + ab * t;
}

}  // namespace engine::detail
