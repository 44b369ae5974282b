/*
 * Reports what happens to the player's truck and to nearby garages and barriers. Washes, doors and
 * barriers come from game events and are queued the moment they fire. Holding, windscreen dirt and
 * garage lights are polled in TakeLines and compared with the state kept from the previous look,
 * so just the changes give lines. Event lines therefore stand ahead of the polled ones in a batch.
 */
#include "content/play/StationReadout.h"

#include <utility>

#include "core/events/groups/GamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace content::play {

namespace {

// Puts the owning garage's name before the door's, so a door "Left" under "GarageA" reads "GarageA
// Left". A door with no garage above it gives its own name, and a null door gives "?".
std::string DoorName(engine::Transform* door) {
    if (!door) return "?";
    const auto* garage = door->gameObject().FindAbove<Jov::GarageController>();
    return (garage ? garage->gameObject().name() + " " : std::string()) + door->gameObject().name();
}

}  // namespace

void StationReadout::OnEnabled() {
    namespace E = Jov::Events::GamePlay;
    _hooks.AddLinked(this, E::Washed, [this] { _lines.push_back("Washed"); });
    _hooks.Add(E::garageDoorOC, {this, &StationReadout::OnDoor});
    _hooks.Add(E::garageDoorOCForFloorReset, {this, &StationReadout::OnDoorSnap});
    _hooks.Add(E::cargoLoadDoorOC, {this, &StationReadout::OnBarrier});
}

void StationReadout::OnDisabled() { _hooks.RemoveAll(); }

void StationReadout::OnDoor(engine::Transform* door, Jov::GarageController::LevelGarage, bool) {
    _lines.push_back("Garage door opens: " + DoorName(door));
}

void StationReadout::OnDoorSnap(engine::Transform* door, Jov::GarageController::LevelGarage, bool) {
    _lines.push_back("Garage door snaps open: " + DoorName(door));
}

void StationReadout::OnBarrier(engine::Transform* door, bool open, Jov::CargoLoadBarrierController::DoorType) {
    _lines.push_back("Barrier " + (door ? door->gameObject().name() : std::string("?")) + (open ? ": open" : ": close"));
}

void StationReadout::ReadTruck() {
    const Jov::GameplayManager* gameplay = Jov::GameplayManager::Instance.get();
    const Jov::VehicleController* truck = gameplay && gameplay->currentTruck ? gameplay->currentTruck->RCC.get() : nullptr;
    const engine::Rigidbody* body = truck ? truck->rigid.get() : nullptr;
    // Held needs both a kinematic body and all its constraints frozen; either alone does not
    // count. With no truck or no body this is false.
    const bool held = body && body->kinematic && body->constraints == engine::kFreezeAll;
    if (held != _held) _lines.push_back(held ? "Truck held" : "Truck released");
    _held = held;
    const Jov::TruckProperties* properties = truck ? truck->gameObject().Get<Jov::TruckProperties>() : nullptr;
    const bool dirty = properties && properties->bugWindow && properties->bugWindow->activeSelf();
    // Asking for the properties keeps a truck that has gone away from being told as a cleaned one.
    if (_dirty && !dirty && properties) _lines.push_back("Windscreen clean");
    _dirty = dirty;
}

void StationReadout::ReadGarageLights() {
    std::map<const Jov::GarageController*, bool> lit;
    for (const Jov::GarageController* garage : engine::World::FindAll<Jov::GarageController>()) {
        if (!garage->garageLight) continue;
        const bool on = garage->garageLight->gameObject().activeSelf();
        const auto told = _lit.find(garage);
        // A garage not seen before counts as dark: found lit it gives an "on" line, found unlit it
        // gives none.
        if (told != _lit.end() ? told->second != on : on)
            _lines.push_back((on ? "Garage light on: " : "Garage light off: ") + garage->gameObject().name());
        lit[garage] = on;
    }
    // Replacing the whole map drops garages that this look did not find, so their pointers do not
    // pile up across scene loads.
    _lit = std::move(lit);
}

std::vector<std::string> StationReadout::TakeLines() {
    ReadTruck();
    ReadGarageLights();
    return std::exchange(_lines, {});
}

}  // namespace content::play
