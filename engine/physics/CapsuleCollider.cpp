/*
 * Gives a capsule its local box and its ray test. For the ray, the capsule becomes a world-space
 * segment from a to b with a radius r; the cylinder side and then the two end spheres are tried,
 * and the smallest distance is kept.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {

// Clamping keeps an out-of-range direction usable as a vector index: 5 counts as 2.
int AxisOf(int direction) { return std::clamp(direction, 0, 2); }

}  // namespace

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size = Vector3::one() * (2 * radius);
    // A height below the diameter counts as the diameter, which leaves a sphere: radius 0.5 and
    // height 0.6 give 1.
    size[AxisOf(direction)] = std::max(height, 2 * radius);
    return Bounds(center, size);
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const WorldPose pose = WorldPose::Of(transform());
    const int axis = AxisOf(direction);
    Vector3 localAxis;
    localAxis[axis] = 1;
    // The radius grows with the larger of the two scale axes across the capsule, the length with its own.
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, std::abs(pose.scale[i]));
    const float r = radius * across;
    // Half the distance between the end centres: at scale 1, height 2 and radius 0.5 give 1 - 0.5
    // = 0.5.
    const float half = std::max(0.0f, std::abs(pose.scale[axis]) * height * 0.5f - r);
    const Vector3 centre = pose.TransformPoint(center);
    const Vector3 along = (pose.rotation * localAxis).Normalized();
    const Vector3 a = centre - along * half, b = centre + along * half;
    // An origin within r of the segment is inside the capsule or on its surface, which does not
    // count as a hit.
    if ((detail::ClosestOnSegment(a, b, ray.origin) - ray.origin).SqrMagnitude() <= r * r) return false;

    float best = INFINITY;
    // The side: the ray against the infinite cylinder, kept where it lies between the two ends.
    const Vector3 offset = ray.origin - a;
    const Vector3 dPerp = ray.direction - along * Vector3::Dot(ray.direction, along);
    const Vector3 oPerp = offset - along * Vector3::Dot(offset, along);
    const float qa = dPerp.SqrMagnitude();
    // A ray parallel to the axis can enter only through a round end, and qa would be a zero
    // divisor.
    if (qa > 1e-12f) {
        const float qb = Vector3::Dot(oPerp, dPerp);
        const float qc = oPerp.SqrMagnitude() - r * r;
        const float discriminant = qb * qb - qa * qc;
        if (discriminant >= 0) {
            // qb is half the usual linear coefficient, so the factors 4 and 2 drop out. The
            // smaller root is where the ray enters.
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            const float at = Vector3::Dot(ray.GetPoint(t) - a, along);
            if (t >= 0 && at >= 0 && at <= 2 * half) best = t;
        }
    }
    // The round ends.
    for (Vector3 end : {a, b}) {
        float t = 0;
        if (detail::RayEntersSphere(ray, end, r, t)) best = std::min(best, t);
    }
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    // The nearest segment point gives the outward direction for the side and the round ends alike.
    hit.normal = (hit.point - detail::ClosestOnSegment(a, b, hit.point)).Normalized();
    return true;
}

}  // namespace engine
