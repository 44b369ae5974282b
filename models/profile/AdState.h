#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Passed until the video grants its reward, then Rewarded.
MODELS_ENUM(AdState, Passed, Rewarded);

}  // namespace MAVO3::Server::Domain::Models
