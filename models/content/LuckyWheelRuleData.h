#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The lucky-wheel ad timer.
struct LuckyWheelRuleData {
    int AdResetMinute = 0;  // minutes after the last reward until the ad can reward again

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("AdResetMinute", &LuckyWheelRuleData::AdResetMinute));
    }
};
MODELS_JSON_RECORD(LuckyWheelRuleData);

}  // namespace MAVO3::Server::Domain::Models
