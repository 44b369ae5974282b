#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// Player data "TimeProfile": the game calendar, advanced by the game clock.
struct ProfileTime {
    ProfileTime();

    Shared<JovTimeData> jovTimeData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("jovTimeData", &ProfileTime::jovTimeData));
    }
};
MODELS_JSON_RECORD(ProfileTime);

}  // namespace MAVO3::Server::Domain::Models
