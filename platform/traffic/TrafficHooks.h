#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "platform/traffic/TrafficGrid.h"

namespace engine {
struct Contact;
}

namespace platform::traffic {

class TrafficManager;
class TrafficVehicle;
class TrafficVehicleLights;

// The points where a game changes what the traffic kit does. An empty hook means the kit's own behaviour,
// written next to each; a game replaces a hook by setting it, usually before Initialize.
struct TrafficHooks {
    // The position of vehicle index -1, the player. Default: the player transform's position.
    std::function<engine::Vector3(const TrafficManager&)> playerPosition;
    // Runs every frame while the player transform is unset, and the frame's traffic work ends after it; it may
    // set the manager's player transform. Default: nothing.
    std::function<void(TrafficManager&)> playerAnchor;
    // Whether a density change asked through SetDensity goes ahead. Default: always.
    std::function<bool(int count)> densityFilter;
    // The grid cell of a tracked active camera. Default: the cell under that camera's tracked position.
    std::function<TrafficCell(const TrafficManager&, int camera)> activeCameraCell;
    // After the kit placed and activated a vehicle from the pool. Default: nothing.
    std::function<void(TrafficVehicle&)> vehicleInitialised;
    // The lights' first frame, and each time they are enabled. Default: nothing.
    std::function<void(TrafficVehicleLights&)> lightsFirstActive;
    std::function<void(TrafficVehicleLights&)> lightsEnabled;
    // SetMainLights. Default: front and rear lights on or off as asked.
    std::function<void(TrafficVehicleLights&, bool on)> mainLightSwitch;
    // Each solid touch a vehicle starts. Default: TrafficVehicle::ReactToCollision.
    std::function<void(TrafficVehicle&, const engine::Contact&)> collision;
};

}  // namespace platform::traffic
