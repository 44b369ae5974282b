/*
 * Lends a pump's nozzle to the driver and takes it back, and switches the station's gas icon on
 * fuel events. FuelGiveHand loads the arrow first and then calls PumpToHand, while PumpForHandWait
 * gets there after a plain delay. The FuelLoadBreak event undoes either path through
 * FuelBreakGiveHand, which relies on the pose and the flag that PumpToHand stored.
 */
#include "truck/FuelStation.h"

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "gameplay/CharacterController.h"
#include "gameplay/CharacterManager.h"
#include "truck/TruckProperties.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

// Every link from the manager to the hand may be missing; the null that results makes PumpToHand
// leave the nozzle alone.
engine::Transform* DriverRightHand() {
    const CharacterManager* characters = CharacterManager::Instance.get();
    const CharacterItem* item = characters ? characters->currentCharacter.get() : nullptr;
    const CharacterItem::Controller* walker = item ? item->character.get() : nullptr;
    return walker ? walker->RightHand.get() : nullptr;
}

engine::Transform* TruckFiller(const SpawnManager* spawner) {
    const TruckProperties* truck =
        spawner && spawner->currentTruckPool ? spawner->currentTruckPool->TruckProperties.get() : nullptr;
    return truck ? truck->carFuelTransform.get() : nullptr;
}

engine::Task<> GiveHand(engine::Ref<FuelStation> station) {
    engine::Transform* filler = TruckFiller(station->_spawnManager.get());
    // With no filler to mark, the whole hand-over ends here, so the nozzle is not moved either.
    if (!filler || !AssetManager::Instance) co_return;
    engine::Ref<engine::GameObject> arrow = co_await AssetManager::Instance->InstantiateAsync(
        FuelStation::kFuelPointArrowKey, engine::Vector3::zero(), engine::Quaternion::identity(), filler);
    // The station can go away while the arrow loads, so its reference is tested after the wait and
    // before anything is written to it.
    if (!station || !arrow) co_return;
    station->_truckFuelPoint = arrow;
    arrow->transform().setLocalPosition(engine::Vector3::zero());
    arrow->transform().setLocalRotation(engine::Quaternion::identity());
    station->PumpToHand();
}

}  // namespace

void FuelStation::OnEnabled() {
    _hooks.Add(Events::GamePlay::FuelArea, {this, &FuelStation::OnFuelArea});
    _hooks.Add(Events::GamePlay::FuelInfoClose, {this, &FuelStation::OnFuelInfoClose});
    _hooks.Add(Events::GamePlay::FuelLoadBreak, {this, &FuelStation::FuelBreakGiveHand});
}

void FuelStation::OnDisabled() { _hooks.RemoveAll(); }

void FuelStation::OnStarted() { _spawnManager = SpawnManager::Instance; }

void FuelStation::ShowGasIcon(bool shown) {
    if (gasIcon) gasIcon->SetActive(shown);
}

void FuelStation::OnFuelArea(FuelStation* /*station*/) { ShowGasIcon(false); }

void FuelStation::OnFuelInfoClose() { ShowGasIcon(true); }

engine::Task<> FuelStation::FuelGiveHand() { return GiveHand(this); }

engine::Routine FuelStation::PumpForHandWait() {
    co_await engine::Wait::GameSeconds(kPumpForHandSeconds);
    PumpToHand();
}

void FuelStation::PumpToHand() {
    engine::Transform* hand = DriverRightHand();
    if (!onlyPump || !hand) return;
    engine::Transform& nozzle = onlyPump->transform();
    // The resting pose is read in world space and has to be stored before the nozzle moves,
    // because FuelBreakGiveHand restores exactly these values.
    firstPosition = nozzle.position();
    firstRotation = nozzle.rotation();
    nozzle.SetPositionAndRotation(hand->position(), hand->rotation());
    nozzle.SetParent(hand);
    // Written again under the new parent, so the nozzle ends at the hand's world position.
    nozzle.setPosition(hand->position());
    _pumpInHand = true;
    if (fuelGiveTransform) fuelGiveTransform->gameObject().SetActive(false);
}

void FuelStation::FuelBreakGiveHand() {
    // A break can arrive when nothing was handed over; the flag then keeps the nozzle from being
    // sent to a pose that was never recorded.
    if (onlyPump && _pumpInHand) {
        engine::Transform& nozzle = onlyPump->transform();
        nozzle.SetParent(nullptr);
        nozzle.SetPositionAndRotation(firstPosition, firstRotation);
        _pumpInHand = false;
    }
    if (fuelGiveTransform) fuelGiveTransform->gameObject().SetActive(false);
    if (_truckFuelPoint && AssetManager::Instance) AssetManager::Instance->ReleaseAndDestroy(_truckFuelPoint.get());
    // Cleared so that a second break does not release the same arrow again.
    _truckFuelPoint = nullptr;
}

}  // namespace Jov
