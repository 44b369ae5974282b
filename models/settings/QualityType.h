#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// A graphics quality level.
MODELS_ENUM(QualityType, Low, Normal, High, Ultra);

}  // namespace MAVO3::Server::Domain::Models
