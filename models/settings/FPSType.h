/*
 * Lists the three FPS choices; DisplaySettings starts with Normal.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(FPSType, Low, Normal, Optimized);

}  // namespace MAVO3::Server::Domain::Models
