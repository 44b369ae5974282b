#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// With MPH, speeds and distances are shown times 0.62 and labelled "MPH".
MODELS_ENUM(SpeedUnit, KM, MPH);

}  // namespace MAVO3::Server::Domain::Models
