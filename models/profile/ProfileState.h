#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Where a player stands; it drives the start-up screens.
MODELS_ENUM(ProfileState, None, Login, Create, Tutorial, Done);

}  // namespace MAVO3::Server::Domain::Models
