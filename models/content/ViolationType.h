#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// A traffic violation.
MODELS_ENUM(ViolationType, None, RedLight, Accident, HighSpeed);

}  // namespace MAVO3::Server::Domain::Models
