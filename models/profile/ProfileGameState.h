#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Whether a drive is selected (Selected) or under way (InGame).
MODELS_ENUM(ProfileGameState, None, Selected, InGame);

}  // namespace MAVO3::Server::Domain::Models
