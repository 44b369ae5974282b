#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Finish of a paint.
MODELS_ENUM(PaintType, None, Solid, Matte, Metallic);

}  // namespace MAVO3::Server::Domain::Models
