/*
 * Casts a ray down from a fixed point each offline frame until it hits, then frees the parent's
 * body and destroys its own object.
 */
#include "presentation/RaycastToGround.h"

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"

namespace Jov {

namespace {

engine::Rigidbody* ParentBody(const engine::GameObject& object) {
    return object.parent() ? object.parent()->Get<engine::Rigidbody>() : nullptr;
}

}  // namespace

void RaycastToGround::OnStarted() {
    layerMask = engine::LayerMask::AllBut({"RCC", "RCC_HEAD", "UI"});
    if (engine::Rigidbody* body = ParentBody(gameObject())) body->kinematic = true;
    // Taken once, so a later move does not shift the ray. Starting 1 higher finds ground level
    // with the object, and the length of 30 then reaches 29 below it.
    tempPos = transform().position() + engine::Vector3{0, kRaise, 0};
}

void RaycastToGround::OnFrame() {
    if (raycastCollided) return;
    if (GameManager::Instance && GameManager::Instance->onlineMode) return;
    rayHit = engine::Physics::Ray(tempPos, engine::Vector3::down(), kRayLength, layerMask);
    if (!rayHit) return;
    // Velocity is cleared and the constraints set before the body stops being kinematic, so it
    // starts from rest.
    if (engine::Rigidbody* body = ParentBody(gameObject())) {
        body->constraints = kReleasedConstraints;
        body->setVelocity(engine::Vector3::zero());
        body->useGravity = true;
        body->kinematic = false;
    }
    raycastCollided = true;
    engine::World::Destroy(&gameObject());
}

}  // namespace Jov
