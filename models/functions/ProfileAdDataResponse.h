/*
 * Adds the ad record and the achievement counters to the AzureResponse fields, as two shared
 * records that the default constructor makes.
 */
#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct AchievementStatistics;
struct ProfileAd;

// The ad timers and achievement counters after an ad reward.
struct ProfileAdDataResponse : AzureResponse {
    ProfileAdDataResponse();

    // Qualified because the member hides the type name; the next field differs in its first letter
    // and needs no prefix.
    Shared<Models::ProfileAd> ProfileAd;
    Shared<AchievementStatistics> achievementStatistics;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("ProfileAd", &ProfileAdDataResponse::ProfileAd),
                          JsonKey("achievementStatistics", &ProfileAdDataResponse::achievementStatistics));
    }
};
MODELS_JSON_RECORD(ProfileAdDataResponse);

}  // namespace MAVO3::Server::Domain::Models
