#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "truck/CargoLoadBarrierController.h"
#include "truck/GarageController.h"

namespace engine {
class Transform;
}

namespace content::play {

// What the stations did to the truck and around it, as the script runner prints it: "Truck held" and "Truck
// released" as the player's truck is held in place and let go, "Washed", "Windscreen clean" once the truck's
// windscreen dirt layer goes, "Garage door opens: <garage>
// <door>" (or "snaps open" for a floor trigger's reset), "Garage light on: <garage>" and "... off: <garage>",
// and "Barrier <name>: open" or "close" for each barrier request. Lives across scene loads with the runner.
class StationReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void OnDoor(engine::Transform* door, Jov::GarageController::LevelGarage level, bool left);
    void OnDoorSnap(engine::Transform* door, Jov::GarageController::LevelGarage level, bool left);
    void OnBarrier(engine::Transform* door, bool open, Jov::CargoLoadBarrierController::DoorType type);
    void ReadTruck();
    void ReadGarageLights();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    bool _held = false;
    bool _dirty = false;
    // The last light state told, by garage.
    std::map<const Jov::GarageController*, bool> _lit;
};

}  // namespace content::play
