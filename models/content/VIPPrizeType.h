#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Character is the zero value.
MODELS_ENUM(VIPPrizeType, Character, Truck, Food);

}  // namespace MAVO3::Server::Domain::Models
