/*
 * Provides what collider shapes share: registration with the physics system, the world box, the
 * default ray test and the copying of common fields. Shapes supply LocalBounds; bounds() carries
 * that box into the world, while RaycastShape carries the ray into the box's space instead. Both
 * read the object's pose afresh on each call, so no cached pose can go stale.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

WorldPose WorldPose::Of(const Transform& transform) {
    WorldPose pose;
    transform.GetWorldPose(pose.position, pose.rotation, pose.scale);
    return pose;
}

Rigidbody* Collider::body() const { return Rigidbody::Of(gameObject()); }

Bounds Collider::bounds() const { return WorldBoundsOf(LocalBounds(), WorldPose::Of(transform())); }

Bounds Collider::WorldBoundsOf(const Bounds& local, const WorldPose& pose) {
    // Each world axis reaches as far as the rotated, scaled local extents add up along it.
    const Vector3 ax = pose.rotation * Vector3{local.extents.x * pose.scale.x, 0, 0};
    const Vector3 ay = pose.rotation * Vector3{0, local.extents.y * pose.scale.y, 0};
    const Vector3 az = pose.rotation * Vector3{0, 0, local.extents.z * pose.scale.z};
    Bounds world;
    world.center = pose.TransformPoint(local.center);
    // The absolute values cover negative scales and any rotation. Extents of 0.5 turned 45 degrees
    // about z reach 0.354 + 0.354 = 0.707 along x and y.
    world.extents = {std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                     std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
    return world;
}

bool Collider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return RaycastLocalBox(LocalBounds(), ray, maxDistance, hit);
}

bool Collider::RaycastLocalBox(const Bounds& local, const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const WorldPose pose = WorldPose::Of(transform());
    // toLocal divides by each scale component, so a flattened box cannot be hit.
    if (pose.scale.x == 0 || pose.scale.y == 0 || pose.scale.z == 0) return false;
    const Quaternion inverse = pose.rotation.Inverse();
    // Undoes WorldPose::TransformPoint in reverse order: the caller subtracts the position, then
    // this removes rotation and scale.
    const auto toLocal = [&](Vector3 v) {
        const Vector3 r = inverse * v;
        return Vector3{r.x / pose.scale.x, r.y / pose.scale.y, r.z / pose.scale.z};
    };
    // The local direction is left unnormalised, so a distance along it is the world distance along the ray.
    const Vector3 origin = toLocal(ray.origin - pose.position);
    const Vector3 direction = toLocal(ray.direction);
    const Vector3 lo = local.min(), hi = local.max();
    // The ray is inside the box where its spans between the three pairs of faces overlap; enter is
    // the latest start and exit the earliest end.
    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to these faces never crosses them, so it either misses or is not limited
        // by this axis.
        if (d == 0) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        // With faces at -0.5 and 0.5, o = -2 and d = 1 give t0 = 1.5 and t1 = 2.5.
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        float sign = -1;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        // On a tie, as at an exact edge, the earlier axis keeps the normal.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative enter means the ray starts inside the box or has already passed it. No enterAxis
    // means the direction is zero.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
    Vector3 localNormal;
    localNormal[enterAxis] = enterSign;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // Only one component is non-zero, so the division changes just its sign and length: a negative
    // scale flips the normal, and Normalized removes the length.
    hit.normal = (pose.rotation * Vector3{localNormal.x / pose.scale.x, localNormal.y / pose.scale.y,
                                          localNormal.z / pose.scale.z})
                     .Normalized();
    return true;
}

void Collider::OnEnabled() { PhysicsSystem::Current().Register(*this); }

void Collider::OnDisabled() {
    // slot_ is -1 while the collider has no entry, so there is nothing to unregister.
    if (slot_ >= 0) PhysicsSystem::Current().Unregister(*this);
}

// The copy shares the same material object. slot_ is left out because an entry belongs to one
// collider only.
void Collider::CopyFieldsTo(Component& copy, const CopyMap& map) const {
    Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<Collider&>(copy);
    to.trigger = trigger;
    to.material = material;
}

}  // namespace engine
