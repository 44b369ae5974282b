#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The steering input.
MODELS_ENUM(ControlType, Steering, Tilt, Arrows);

}  // namespace MAVO3::Server::Domain::Models
