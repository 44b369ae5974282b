/*
 * Pairs the top VIP level with the list of VIP rules.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct VIPRuleData;

// Title data "VipData".
struct ContentVIP {
    // Stored on its own, not derived from the list; nothing here keeps the two in step.
    int MaxLevel = 0;
    List<Shared<VIPRuleData>> vipRuleDataList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("MaxLevel", &ContentVIP::MaxLevel),
                          JsonKey("vipRuleDataList", &ContentVIP::vipRuleDataList));
    }
};
MODELS_JSON_RECORD(ContentVIP);

}  // namespace MAVO3::Server::Domain::Models
