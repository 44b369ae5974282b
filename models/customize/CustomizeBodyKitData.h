#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// A body kit to buy; in the garage's select and add-to-cart events ItemInstanceId names an owned copy.
struct CustomizeBodyKitData {
    Text ItemId;
    Text ItemInstanceId;
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeBodyKitData::ItemId),
                          JsonKey("ItemInstanceId", &CustomizeBodyKitData::ItemInstanceId),
                          JsonKey("JovCurrency", &CustomizeBodyKitData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
