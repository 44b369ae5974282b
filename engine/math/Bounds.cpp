/*
 * Grows, measures and ray-tests boxes through their min and max corners, which are derived from
 * the stored centre and extents on each call.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "engine/math/Ray.h"

namespace engine {

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// Clamps each axis on its own: against a side from 0 to 2, coordinate 5 becomes 2 and 1 stays 1.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }

// The distance is in multiples of the direction's length, and is left unwritten on a miss.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the earliest exit over the three axes.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to the slab would divide by zero; it either misses outright or leaves the
        // interval unchanged.
        if (d == 0) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        // A negative direction enters by the high side: slab 1..3, origin 5, direction -1 gives 4
        // and 2, swapped to 2 and 4.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "(center:" << bounds.center << ", extents:" << bounds.extents << ')';
}

}  // namespace engine
