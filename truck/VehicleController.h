#pragma once

#include <optional>

#include "engine/CopyFields.h"
#include "platform/vehicle/VehicleController.h"

namespace Jov {

// What a truck's template gave its controller before any upgrade. Upgrades are always computed from these,
// so applying them again, or after another truck's values were read, never adds up.
struct PerformanceBase {
    float torque = 0;
    float speed = 0;
    float steerHelper = 0;
    float gearDelay = 0;
    float offroad = 0;
};

// The truck's vehicle controller, on the truck's root object (which also carries its rigid body).
class VehicleController : public platform::vehicle::VehicleController {
public:
    // Taken once, the first time the performance values look at this controller; a copy keeps its
    // original's, since a copied truck may already carry upgraded values.
    std::optional<PerformanceBase> performanceBase;

    ENGINE_COPYABLE(platform::vehicle::VehicleController, performanceBase);
};

}  // namespace Jov
