/*
 * Collects the rigidbodies below its object at creation and works from that list afterwards:
 * enabling zeroes their velocities, and each frame clamps them. A body that is gone by then is
 * skipped.
 */
#include "gameplay/RagdollHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(RagdollHandler, engine::Component, rigidbodyList, minVelocity, maxVelocity);

void RagdollHandler::OnCreated() {
    for (engine::Rigidbody* body : gameObject().FindAllBelow<engine::Rigidbody>(true)) {
        body->drag = 1;
        body->angularDrag = 1;
        body->mass *= 2;
        body->interpolation = engine::RigidbodyInterpolation::Interpolate;
        body->collisionDetection = engine::CollisionDetection::Continuous;
        rigidbodyList.emplace_back(body);
    }
}

void RagdollHandler::OnEnabled() {
    for (const auto& body : rigidbodyList)
        if (body) body->setVelocity(engine::Vector3::zero());
}

void RagdollHandler::OnFrame() {
    for (const auto& body : rigidbodyList) {
        if (!body) continue;
        engine::Vector3 v = body->velocity();
        // Each axis is clamped on its own, so with the default limits a body can still reach about
        // 17.3 along a diagonal. std::clamp needs minVelocity not to exceed maxVelocity.
        v.x = std::clamp(v.x, minVelocity, maxVelocity);
        v.y = std::clamp(v.y, minVelocity, maxVelocity);
        v.z = std::clamp(v.z, minVelocity, maxVelocity);
        body->setVelocity(v);
    }
}

}  // namespace Jov
