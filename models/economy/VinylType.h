#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Style of a vinyl.
MODELS_ENUM(VinylType, None, Plain, Colorful, Camouflage);

}  // namespace MAVO3::Server::Domain::Models
