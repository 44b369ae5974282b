/*
 * Wraps the lucky wheel's rewards for loading from JSON. LuckyWheelReward is only declared here,
 * so code that reads an entry includes its header.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct LuckyWheelReward;

// Title data "LuckyWheelReward".
struct ContentLuckyWheelReward {
    List<Shared<LuckyWheelReward>> LuckyWheelRewardList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("LuckyWheelRewardList", &ContentLuckyWheelReward::LuckyWheelRewardList));
    }
};
MODELS_JSON_RECORD(ContentLuckyWheelReward);

}  // namespace MAVO3::Server::Domain::Models
