#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// How a timed offer runs out.
MODELS_ENUM(ConsumableType, None, ByConsumeTime, ByAvailability, ConsumeAndAvailability);

}  // namespace MAVO3::Server::Domain::Models
