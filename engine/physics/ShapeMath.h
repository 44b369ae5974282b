#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// The distance along the ray to where it enters the sphere; false when it misses or starts inside.
bool RayEntersSphere(const Ray& ray, Vector3 centre, float radius, float& distance);

// The point of the segment a-b nearest to p.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::detail
