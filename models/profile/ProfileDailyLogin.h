/*
 * Tracks daily login claims as a JSON record: a count plus separate times for the last login and
 * the last claim.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// Read-only data "DailyLoginProfile".
struct ProfileDailyLogin {
    ProfileDailyLogin();

    int DailyLoginCount = 0;  // days claimed in the running campaign
    // Set to a default time record by the constructor, as is lastClaimedTime, so a non-null
    // pointer does not prove that a login or claim took place.
    Shared<JovTimeData> lastLoginTime;
    Shared<JovTimeData> lastClaimedTime;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DailyLoginCount", &ProfileDailyLogin::DailyLoginCount),
                          JsonKey("lastLoginTime", &ProfileDailyLogin::lastLoginTime),
                          JsonKey("lastClaimedTime", &ProfileDailyLogin::lastClaimedTime));
    }
};
MODELS_JSON_RECORD(ProfileDailyLogin);

}  // namespace MAVO3::Server::Domain::Models
