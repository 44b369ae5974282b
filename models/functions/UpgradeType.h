#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The six upgrades of an owned truck. FuelTank is the garage's name for the level the backend keeps as the
// truck's nitro level.
MODELS_ENUM(UpgradeType, Engine, Turbo, Tire, Gearbox, Suspension, FuelTank);

}  // namespace MAVO3::Server::Domain::Models
