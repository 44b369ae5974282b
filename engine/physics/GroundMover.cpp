/*
 * Moves an object by a horizontal velocity and gravity, then casts a ray down at the new place to
 * find ground. fallSpeed_ builds up between calls until a landing clears it, so MoveOnGround
 * should run once per frame or step.
 */
#include "engine/physics/GroundMover.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

void GroundMover::MoveOnGround(Vector3 velocity) {
    if (!isActiveAndEnabled()) return;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.z)) return;
    const float dt = static_cast<float>(Time::frameDelta());
    Transform& t = transform();
    const Vector3 start = t.position();
    fallSpeed_ += Physics::gravity().y * dt;
    // Height of the feet relative to the object's position: center.y 1 and height 2 give 0.
    const float footOffset = center.y - height * 0.5f;
    Vector3 next = start + Vector3{velocity.x, 0, velocity.z} * dt + Vector3{0, fallSpeed_ * dt, 0};
    const float footBefore = start.y + footOffset;
    const float footAfter = next.y + footOffset;

    // The ground is the highest solid surface below the feet, not above a step's height over them; its own
    // colliders do not count.
    grounded_ = false;
    // Starting stepOffset above the old feet lets the ray find a step to climb, but nothing
    // higher.
    const Vector3 probe{next.x, footBefore + stepOffset, next.z};
    for (const RaycastHit& hit : Physics::RayAll(probe, Vector3::down(), Mathf::Infinity, LayerMask::Everything(),
                                                 QueryTriggers::Ignore)) {
        if (hit.collider->gameObject().IsUnder(gameObject())) continue;
        if (hit.point.y >= footAfter) {
            next.y = hit.point.y - footOffset;
            fallSpeed_ = 0;
            grounded_ = true;
        }
        // Only the first hit outside its own hierarchy decides, even when it lies too far down to
        // land on.
        break;
    }
    t.setPosition(next);
    // Taken from the actual displacement, so it includes falling and climbing steps.
    velocity_ = dt > 0 ? (next - start) / dt : Vector3::zero();
}

}  // namespace engine
