/*
 * Turns a rim by the speed of its parent's rigid body, looked up once at start; without a parent
 * or body it stays still.
 */
#include "ui/garage/RimRotator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

void RimRotator::OnStarted() {
    engine::Transform* parent = transform().parent();
    rb = parent ? parent->gameObject().Get<engine::Rigidbody>() : nullptr;
}

void RimRotator::OnFrame() {
    if (!rb) return;
    velocity = rb->velocity().Magnitude();
    // A magnitude is never negative, so the direction comes from this flag alone.
    if (right) velocity = -velocity;
    transform().Rotate(engine::Vector3{velocity, 0, 0});
}

}  // namespace Jov
