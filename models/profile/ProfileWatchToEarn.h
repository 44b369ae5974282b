/*
 * Keeps which ad placement comes next and which one last gave a reward, with its time, and maps
 * them to JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// Watch-to-earn ad state.
struct ProfileWatchToEarn {
    ProfileWatchToEarn();

    int AvailableIndex = 0;  // the placement offered next
    Text LastRewardedPlacementName = "";
    // Non-null after construction; until a reward is recorded its fields are all zero, meaning no
    // date.
    Shared<JovTimeData> LastRewardedTime;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("AvailableIndex", &ProfileWatchToEarn::AvailableIndex),
                          JsonKey("LastRewardedPlacementName", &ProfileWatchToEarn::LastRewardedPlacementName),
                          JsonKey("LastRewardedTime", &ProfileWatchToEarn::LastRewardedTime));
    }
};
MODELS_JSON_RECORD(ProfileWatchToEarn);

}  // namespace MAVO3::Server::Domain::Models
