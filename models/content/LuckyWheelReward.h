#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One lucky wheel.
struct LuckyWheelReward {
    Text PlacementName = "";  // the wheel's rewarded-ad placement
    List<Text> RewardItemList{Empty};  // catalogue ids on the segments
    Text BigRewardItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlacementName", &LuckyWheelReward::PlacementName),
                          JsonKey("RewardItemList", &LuckyWheelReward::RewardItemList),
                          JsonKey("BigRewardItemId", &LuckyWheelReward::BigRewardItemId));
    }
};
MODELS_JSON_RECORD(LuckyWheelReward);

}  // namespace MAVO3::Server::Domain::Models
