#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// How the current drive started.
MODELS_ENUM(FromTargetType, None, FreeDrive);

}  // namespace MAVO3::Server::Domain::Models
