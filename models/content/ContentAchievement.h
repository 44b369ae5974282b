/*
 * Wraps the achievement list for loading from JSON. The list can be absent and its entries null,
 * so a reader checks both before use.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct AchievementData;

// Title data "Achievement".
struct ContentAchievement {
    List<Shared<AchievementData>> achievementDataList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("achievementDataList", &ContentAchievement::achievementDataList));
    }
};
MODELS_JSON_RECORD(ContentAchievement);

}  // namespace MAVO3::Server::Domain::Models
