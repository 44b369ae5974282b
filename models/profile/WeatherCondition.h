#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The weather of the world.
MODELS_ENUM(WeatherCondition,
            None, Sunny, SunnyClear, SunnyCloudy, Cloudy, Rainy, LightRainy, Snowy, SnowyDark, Dusty, Foggy,
            LessFoggy);

}  // namespace MAVO3::Server::Domain::Models
