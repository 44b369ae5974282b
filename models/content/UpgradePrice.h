#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// The price of one upgrade level.
struct UpgradePrice {
    UpgradePrice();

    int Level = 0;  // the level bought
    Shared<JovCurrency> jovCurrency;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Level", &UpgradePrice::Level), JsonKey("jovCurrency", &UpgradePrice::jovCurrency));
    }
};
MODELS_JSON_RECORD(UpgradePrice);

}  // namespace MAVO3::Server::Domain::Models
