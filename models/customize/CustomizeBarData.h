#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// A bull bar to buy; in the garage's select and add-to-cart events ItemInstanceId names an owned copy.
struct CustomizeBarData {
    CustomizeBarData();

    Text ItemId = "";
    Text ItemInstanceId = "";
    Shared<Models::JovCurrency> JovCurrency;  // the price; none and 0 until set

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeBarData::ItemId),
                          JsonKey("ItemInstanceId", &CustomizeBarData::ItemInstanceId),
                          JsonKey("JovCurrency", &CustomizeBarData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeBarData);

}  // namespace MAVO3::Server::Domain::Models
