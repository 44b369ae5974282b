/*
 * Gives a sphere its place in the world and tests rays against it there, so a ray sees the same
 * scaled sphere that WorldSphere reports.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

bool SphereCollider::WorldSphere(Vector3& centre, float& worldRadius) const {
    const WorldPose pose = WorldPose::Of(transform());
    centre = pose.TransformPoint(center);
    // Absolute values keep a mirrored object's radius positive: 0.5 under a scale of (1, -3, 2)
    // becomes 1.5.
    worldRadius = radius * std::max({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)});
    return true;
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 centre;
    float worldRadius = 0;
    WorldSphere(centre, worldRadius);
    float distance = 0;
    // A miss leaves the hit untouched.
    if (!detail::RayEntersSphere(ray, centre, worldRadius, distance) || distance > maxDistance) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = (hit.point - centre).Normalized();
    return true;
}

}  // namespace engine
