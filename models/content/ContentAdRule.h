/*
 * Groups the watch-to-earn and lucky-wheel rules under one JSON object.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct LuckyWheelRuleData;
struct WatchToEarnRuleData;

// Title data "AdRule".
struct ContentAdRule {
    ContentAdRule();

    // The field has the same name as its type and hides it inside the struct, so the type is
    // written with Models::.
    Shared<Models::WatchToEarnRuleData> WatchToEarnRuleData;
    Shared<Models::LuckyWheelRuleData> LuckyWheelRuleData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("WatchToEarnRuleData", &ContentAdRule::WatchToEarnRuleData),
                          JsonKey("LuckyWheelRuleData", &ContentAdRule::LuckyWheelRuleData));
    }
};
MODELS_JSON_RECORD(ContentAdRule);

}  // namespace MAVO3::Server::Domain::Models
