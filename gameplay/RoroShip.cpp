#include "gameplay/RoroShip.h"

#include "core/events/groups/GamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace Jov {

void RoroShip::OnEnabled() {
    _hooks.Add(Events::GamePlay::RoroShipEnter, {this, &RoroShip::RoroShipEnter});
    _hooks.Add(Events::GamePlay::RoroShipEnterInside, {this, &RoroShip::RoroShipEnterInside});
    _hooks.Add(Events::GamePlay::RoroShipExit, {this, &RoroShip::RoroShipExit});
}

void RoroShip::OnDisabled() { _hooks.RemoveAll(); }

void RoroShip::RoroShipEnter(CityType port) {
    if (port != CityName || !shipAnimation) return;
    engine::Tween::RotateLocal(shipAnimation.get(), engine::Vector3::zero(), kRampSeconds);
}

void RoroShip::RoroShipEnterInside(CityType port) {
    roroCityIndex = port;
    const GameplayManager* gameplay = GameplayManager::Instance.get();
    VehicleController* truck = gameplay && gameplay->currentTruck ? gameplay->currentTruck->RCC.get() : nullptr;
    if (truck && truck->rigid) truck->rigid->kinematic = true;
}

void RoroShip::RoroShipExit(engine::Vector3, engine::Quaternion, CityType) {
    if (insideTrigger) insideTrigger->SetActive(true);
}

}  // namespace Jov
