#pragma once

#include "core/managers/GameManager.h"
#include "truck/VehicleController.h"

namespace Jov::screen_parts {

// The player's truck as the root game manager drives it, or none.
inline VehicleController* PlayerTruck() {
    return GameManager::Instance ? GameManager::Instance->rccController.get() : nullptr;
}

}  // namespace Jov::screen_parts
