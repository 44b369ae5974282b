#include "gameplay/RoroShip.h"

#include <utility>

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

namespace {

VehicleController* CurrentTruck() {
    const GameplayManager* gameplay = GameplayManager::Instance.get();
    return gameplay && gameplay->currentTruck ? gameplay->currentTruck->RCC.get() : nullptr;
}

}  // namespace

void RoroShip::RoroShipEnter(CityType port) {
    if (port != CityName || !shipAnimation) return;
    // The crossing ends when the ramp is down: the truck held aboard rolls off at this port.
    const engine::Ref<RoroShip> self(this);
    engine::Tween::RotateLocal(shipAnimation.get(), engine::Vector3::zero(), kRampSeconds).OnComplete([self] {
        if (self) Events::GamePlay::RoroShipExit.Call(self->finalVector3, self->finalRotation, self->CityName);
    });
}

void RoroShip::RoroShipEnterInside(CityType port) {
    roroCityIndex = port;
    _truckAboard = true;
    VehicleController* truck = CurrentTruck();
    if (truck && truck->rigid) truck->rigid->kinematic = true;
}

void RoroShip::RoroShipExit(engine::Vector3 position, engine::Quaternion rotation, CityType port) {
    if (insideTrigger) insideTrigger->SetActive(true);
    // Every ship heard the boarding; the ship of the arrival port puts the truck on its quay and lets it go, so
    // the player drives on from there. A ramp lowered with nobody aboard moves nothing.
    const bool boarded = std::exchange(_truckAboard, false);
    if (port != CityName || !boarded) return;
    VehicleController* truck = CurrentTruck();
    if (!truck) return;
    truck->transform().setPosition(position);
    truck->transform().setRotation(rotation);
    if (!truck->rigid) return;
    truck->rigid->setVelocity(engine::Vector3::zero());
    truck->rigid->setAngularVelocity(engine::Vector3::zero());
    truck->rigid->kinematic = false;
}

}  // namespace Jov
