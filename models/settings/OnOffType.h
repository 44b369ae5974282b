#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// On is the zero value.
MODELS_ENUM(OnOffType, On, Off);

}  // namespace MAVO3::Server::Domain::Models
