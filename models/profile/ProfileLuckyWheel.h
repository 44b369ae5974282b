/*
 * Keeps the time of the last lucky-wheel reward as a JSON record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// Lucky-wheel ad state.
struct ProfileLuckyWheel {
    ProfileLuckyWheel();

    // Holds a default time record at first, so test its value, not the pointer, for a past reward.
    Shared<JovTimeData> LastRewardedTime;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("LastRewardedTime", &ProfileLuckyWheel::LastRewardedTime));
    }
};
MODELS_JSON_RECORD(ProfileLuckyWheel);

}  // namespace MAVO3::Server::Domain::Models
