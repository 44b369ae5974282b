/*
 * Adds the achievement counters to the fields that the response inherits from AzureResponse.
 */
#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct AchievementStatistics;

// The achievement counters after a violation check.
struct ViolationCheckDataResponse : AzureResponse {
    ViolationCheckDataResponse();

    // Points to a record made by the constructor, which is defined in the source file where the
    // type is complete.
    Shared<AchievementStatistics> achievementStatistics;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("achievementStatistics", &ViolationCheckDataResponse::achievementStatistics));
    }
};
MODELS_JSON_RECORD(ViolationCheckDataResponse);

}  // namespace MAVO3::Server::Domain::Models
