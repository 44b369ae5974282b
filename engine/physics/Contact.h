#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this side's one.
    Vector3 normal;
};

// A touch between two solid colliders, as one side hears it. The references read as empty once their
// targets are destroyed, so a handler that destroys things at once can still read the rest safely.
struct Contact {
    Ref<Collider> collider;  // the other side's
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;  // the other side's body; empty for a static collider
    Ref<Collider> thisCollider;
    // At least one on enter and stay; none on exit.
    std::vector<ContactPoint> contacts;
    // This side's velocity minus the other's, taken before the step resolved the touch.
    Vector3 relativeVelocity;
};

}  // namespace engine
