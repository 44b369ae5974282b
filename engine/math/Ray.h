#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from an origin. The direction is kept normalised, so GetPoint(d) lies d metres along it; a zero
// direction stays zero.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace engine
