/*
 * Holds one achievement's kind and the schema that ties it to its JSON key; a fresh record holds
 * None until a kind is set.
 */
#pragma once

#include "models/Nullable.h"
#include "models/content/AchievementType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One achievement of the game.
struct AchievementData {
    AchievementType achievementType = AchievementType::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("achievementType", &AchievementData::achievementType));
    }
};
MODELS_JSON_RECORD(AchievementData);

}  // namespace MAVO3::Server::Domain::Models
