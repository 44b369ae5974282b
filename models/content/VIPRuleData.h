#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;
struct VIPPrize;

// One VIP level.
struct VIPRuleData {
    VIPRuleData();

    int Level = 0;
    Shared<JovCurrency> fillCurrency;  // price of the whole level; each of its ten steps costs a tenth
    List<Shared<JovCurrency>> prizeCurrencyList{Empty};
    List<Shared<VIPPrize>> prizeList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Level", &VIPRuleData::Level),
                          JsonKey("fillCurrency", &VIPRuleData::fillCurrency),
                          JsonKey("prizeCurrencyList", &VIPRuleData::prizeCurrencyList),
                          JsonKey("prizeList", &VIPRuleData::prizeList));
    }
};
MODELS_JSON_RECORD(VIPRuleData);

}  // namespace MAVO3::Server::Domain::Models
