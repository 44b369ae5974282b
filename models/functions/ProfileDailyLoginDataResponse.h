/*
 * Carries a login count and the time of the last login, each under its own JSON key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// The daily-login state.
struct ProfileDailyLoginDataResponse {
    ProfileDailyLoginDataResponse();

    int dailyLoginCount = 0;
    // Made by the default constructor, so a fresh record holds a default time object, not a null
    // one.
    Shared<JovTimeData> lastLoginTime;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("dailyLoginCount", &ProfileDailyLoginDataResponse::dailyLoginCount),
                          JsonKey("lastLoginTime", &ProfileDailyLoginDataResponse::lastLoginTime));
    }
};
MODELS_JSON_RECORD(ProfileDailyLoginDataResponse);

}  // namespace MAVO3::Server::Domain::Models
