#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileAchievementData;

// Player data "AchievementProfile": the achievements reached, one entry per type.
struct ProfileAchievement {
    List<Shared<ProfileAchievementData>> profileAchievementDataList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("profileAchievementDataList", &ProfileAchievement::profileAchievementDataList));
    }
};
MODELS_JSON_RECORD(ProfileAchievement);

}  // namespace MAVO3::Server::Domain::Models
