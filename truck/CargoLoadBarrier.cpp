/*
 * Raises door events as colliders enter and leave the barrier's trigger. The player's entry sets a
 * flag, and while it is set an exit starts a routine that polls the truck's distance instead of
 * closing at once. The close request goes out when the truck is farther off than the offset, and
 * the flag is cleared with it.
 */
#include "truck/CargoLoadBarrier.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

void CargoLoadBarrier::OnStarted() {
    // The trigger boxes are drawn at half the size the barrier answers to.
    for (engine::BoxCollider* box : gameObject().GetAll<engine::BoxCollider>())
        if (box->trigger) box->size = box->size * 2;
    // A police door keeps its placed position and rotation; the other types snap to their parent's
    // origin.
    if (doorType == DoorType::policeDoor) return;
    transform().setLocalPosition(engine::Vector3::zero());
    transform().setLocalEulerAngles(engine::Vector3::zero());
}

void CargoLoadBarrier::Ask(bool open) const {
    Events::GamePlay::cargoLoadDoorOC.Call(&transform(), open, doorType);
}

void CargoLoadBarrier::OnTriggerEnter(engine::Collider& other) {
    const bool player = other.gameObject().CompareTag(kPlayerTag);
    // A toll gate answers whatever enters, but only the player sets the flag that delays the
    // close.
    if (doorType == DoorType::tollGate) {
        Ask(left);
        if (player) _isTruckTriggered = true;
    } else if (player) {
        Ask(left);
        _isTruckTriggered = true;
    }
    if (doorType == DoorType::roroDoor) {
        if (player) _isTruckTriggered = true;
        Ask(left);
    }
    if (doorType == DoorType::policeDoor) Events::GamePlay::PoliceDoorOpenClose.Call(inPoliceOffice.get(), true);
}

void CargoLoadBarrier::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    if (doorType == DoorType::tollGate) {
        const int layer = object.layer();
        if (!object.CompareTag(kPlayerTag) && layer != kTruckLayer && layer != kTrailerLayer && layer != kTrafficLayer)
            return;
        // While the player is flagged, a traffic car driving off starts the distance check too, so
        // it cannot close the gate with the truck still near.
        if (_isTruckTriggered)
            StartRoutine(CheckTruckPosition());
        else
            Ask(false);
        return;
    }
    if (_isTruckTriggered) StartRoutine(CheckTruckPosition());
    if (doorType == DoorType::roroDoor) {
        Ask(left);
        _isTruckTriggered = false;
    }
}

bool CargoLoadBarrier::TruckBeyondOffset() const {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const VehicleController* truck = spawner && spawner->currentTruckPool ? spawner->currentTruckPool->RCC.get() : nullptr;
    // With no spawner, pool or controller the answer is false, so the routine goes on waiting and
    // asks for no close.
    return truck && engine::Vector3::Distance(transform().position(), truck->transform().position()) > _truckOffset;
}

engine::Routine CargoLoadBarrier::CheckTruckPosition() {
    while (true) {
        co_await engine::Wait::GameSeconds(kCheckSeconds);
        // Several exits can leave several routines waiting; once one has cleared the flag, the
        // others end here without a second close request.
        if (!_isTruckTriggered) co_return;
        if (TruckBeyondOffset()) {
            _isTruckTriggered = false;
            Ask(false);
            co_return;
        }
    }
}

}  // namespace Jov
