#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Kind of the current drive.
MODELS_ENUM(MissionType, None, FreeDrive);

}  // namespace MAVO3::Server::Domain::Models
