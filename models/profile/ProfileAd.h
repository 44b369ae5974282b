/*
 * Joins the watch-to-earn and lucky-wheel ad states in one nested JSON record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Forward declarations are enough for the pointers below; code that reads through them must
// include the full types.
struct ProfileLuckyWheel;
struct ProfileWatchToEarn;

// Read-only data "ProfileAd"; the ad cloud function's answer replaces it.
struct ProfileAd {
    ProfileAd();

    // The constructor fills both pointers with default records.
    Shared<ProfileWatchToEarn> profileWatchToEarn;
    Shared<ProfileLuckyWheel> profileLuckyWheel;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("profileWatchToEarn", &ProfileAd::profileWatchToEarn),
                          JsonKey("profileLuckyWheel", &ProfileAd::profileLuckyWheel));
    }
};
MODELS_JSON_RECORD(ProfileAd);

}  // namespace MAVO3::Server::Domain::Models
