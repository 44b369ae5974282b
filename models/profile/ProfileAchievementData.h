/*
 * Pairs an achievement type with a flag for its pop-up, as one JSON record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/content/AchievementType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One achievement reached.
struct ProfileAchievementData {
    // False by default, so a new entry counts as not yet shown.
    bool Showed = false;  // the player has seen its pop-up
    // None until set, so a default entry names no achievement.
    AchievementType achievementType = AchievementType::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Showed", &ProfileAchievementData::Showed),
                          JsonKey("achievementType", &ProfileAchievementData::achievementType));
    }
};
MODELS_JSON_RECORD(ProfileAchievementData);

}  // namespace MAVO3::Server::Domain::Models
