#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Manuel is the contract's spelling.
MODELS_ENUM(GearShifting, Auto, Manuel);

}  // namespace MAVO3::Server::Domain::Models
