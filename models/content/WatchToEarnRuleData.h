#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The watch-to-earn ad timer.
struct WatchToEarnRuleData {
    int AdResetMinute = 0;  // minutes after the last reward until the ad can reward again

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("AdResetMinute", &WatchToEarnRuleData::AdResetMinute));
    }
};
MODELS_JSON_RECORD(WatchToEarnRuleData);

}  // namespace MAVO3::Server::Domain::Models
