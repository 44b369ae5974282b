/*
 * Derives planes from points and intersects them with rays; the normal is set first because
 * distance is computed from it.
 */
#include "engine/math/Plane.h"

#include <cmath>
#include <ostream>

#include "engine/math/Ray.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.Normalized()) {
    distance = -Vector3::Dot(normal, point);
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::Cross(b - a, c - a).Normalized()) {
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::abs(along) < 1e-7f) {
        enter = 0;
        return false;
    }
    // Height divided by closing rate: a ray starting 2 above with along -0.5 meets the plane at -2
    // / -0.5 = 4.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0;
}

std::ostream& operator<<(std::ostream& out, const Plane& plane) {
    return out << "(normal:" << plane.normal << ", distance:" << plane.distance << ')';
}

}  // namespace engine
