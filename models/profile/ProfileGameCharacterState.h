#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Where the driver is: in the truck or on foot (OnWay).
MODELS_ENUM(ProfileGameCharacterState, None, InTruck, OnWay);

}  // namespace MAVO3::Server::Domain::Models
