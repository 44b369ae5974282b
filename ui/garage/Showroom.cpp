/*
 * Sets up the showroom stage once at start and, while enabled, releases each truck the spawner
 * announces for it. The two paths are independent: the start handles sky, floor and loading cover,
 * and the event handles the truck's physics body.
 */
#include "ui/garage/Showroom.h"

#include "core/events/groups/Spawn.h"
#include "engine/physics/Rigidbody.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(Showroom, engine::Component, PlanarFloor, lookAtTarget);

void Showroom::OnEnabled() {
    _hooks.Add(Events::Spawn::ShowroomTruckSpawned, {this, &Showroom::OnShowroomTruckSpawned});
}

void Showroom::OnDisabled() { _hooks.RemoveAll(); }

void Showroom::OnStarted() {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (environment && environment->skyMain) environment->skyMain->gameObject().SetActive(false);
    if (PlanarFloor) {
        // Without a quality manager the level does not count as Low, so the floor is shown.
        const bool low = QualityManager::Instance &&
                         QualityManager::Instance->GetQuality() == MAVO3::Server::Domain::Models::QualityType::Low;
        PlanarFloor->SetActive(!low);
    }
    CloseShowroomLoading();
}

void Showroom::CloseShowroomLoading() {
    if (CameraManager::Instance) CameraManager::Instance->LiftLoadingCover(kCoverWaitSeconds, kCoverFadeSeconds);
}

void Showroom::OnShowroomTruckSpawned(TruckPool& truck) {
    if (!truck.RCC) return;
    auto* body = truck.RCC->gameObject().Get<engine::Rigidbody>();
    if (!body) return;
    // Constraints and leftover velocity are cleared before the body stops being kinematic, so
    // physics takes over from rest.
    body->constraints = engine::kFreezeNone;
    body->setVelocity({0, 0, 0});
    body->kinematic = false;
}

}  // namespace Jov
