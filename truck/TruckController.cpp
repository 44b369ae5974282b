/*
 * Works through delayed routines and two event hooks. Starting switches gravity off and leaves a
 * routine to restore it, enabling hooks the events and starts the menu routine, and a spawn event
 * starts the stilling routine. The routines look at their targets again after each wait, because a
 * truck or manager can go away in between. Each frame, the flag toggled by OnAssistant decides
 * whether the look-ahead rays are cast at all.
 */
#include "truck/TruckController.h"

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "presentation/RaycastToGround.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"
#include "truck/VehicleController.h"

namespace Jov {

void TruckController::OnStarted() {
    truckProperties = Get<TruckProperties>();
    rigidbody = Get<engine::Rigidbody>();
    // Without a body there is no gravity to hold back, and OnFrame leaves early for the same
    // reason.
    if (!rigidbody) return;
    rigidbody->useGravity = false;
    StartRoutine(GravityBack());
}

engine::Routine TruckController::GravityBack() {
    co_await engine::Wait::GameSeconds(kGravityDelaySeconds);
    if (rigidbody) rigidbody->useGravity = true;
}

void TruckController::OnEnabled() {
    _hooks.Add(Events::UIGamePlay::Assistant, {this, &TruckController::OnAssistant});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &TruckController::OnGameTruckSpawned});
    StartRoutine(SettleInTheMenu());
}

// Menu trucks are placed above the showroom floor and set down on it.
engine::Routine TruckController::SettleInTheMenu() {
    co_await engine::Wait::NextFrame();
    if (!JovSceneManager::Instance || JovSceneManager::Instance->currentSceneType != JovSceneType::MenuScene)
        co_return;
    engine::GameObject* settler = engine::GameObject::Create("RaycastToGround", &gameObject());
    // The helper sits exactly at the truck's origin and shares its rotation before the component
    // that uses this pose is added.
    settler->transform().setLocalPosition(engine::Vector3::zero());
    settler->transform().setLocalRotation(engine::Quaternion::identity());
    settler->Add<RaycastToGround>();
}

void TruckController::OnDisabled() {
    _hooks.RemoveAll();
}

void TruckController::OnAssistant() { assistant = !assistant; }

// The event's own truck is ignored: the routine asks the spawner for its current one on each pass.
void TruckController::OnGameTruckSpawned(TruckPool&) { StartRoutine(StillSpawnedTruck()); }

// The parts placed on a spawned truck can leave it with some speed; it is stilled three times as they settle.
engine::Routine TruckController::StillSpawnedTruck() {
    for (int i = 0; i < 3; ++i) {
        co_await engine::Wait::GameSeconds(0.1);
        // Skips this pass, not the routine: a truck whose controller appears after 0.15 s is still
        // stilled at about 0.2 s and 0.3 s.
        if (!SpawnManager::Instance || !SpawnManager::Instance->currentTruckPool->RCC) continue;
        if (auto* body = SpawnManager::Instance->currentTruckPool->RCC->rigid.get())
            body->setVelocity(engine::Vector3::zero());
    }
}

bool TruckController::ObstacleAhead() const {
    const engine::Transform* front = truckProperties->frontTransform.get();
    // The look-ahead grows with speed, so the factor acts as a time in seconds: a factor of 2 at
    // 10 m/s looks 20 m ahead, and at a standstill the length is 0. The caller has already checked
    // the three references used here.
    const float length = truckProperties->assistantRayDistance * rigidbody->velocity().Magnitude();
    const engine::Vector3 side = front->right() * kAssistantRayOffset;
    if (engine::Physics::Ray(front->position() + side, front->forward(), length, layerMask)) return true;
    return engine::Physics::Ray(front->position() - side, front->forward(), length, layerMask).has_value();
}

void TruckController::OnFrame() {
    if (!assistant || !truckProperties || !truckProperties->frontTransform || !rigidbody) return;
    auto* controller = Get<VehicleController>();
    if (!controller || !ObstacleAhead() || controller->direction != 1) return;
    // Repeats on every frame in which the conditions hold, so listeners to AssistantActivated must
    // cope with a stream of calls.
    controller->handbrakeInput = kAssistantHandbrake;
    Events::UIGamePlay::AssistantActivated.Call();
}

}  // namespace Jov
