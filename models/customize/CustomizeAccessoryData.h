/*
 * Pairs an accessory's catalogue id with its price, as an entry for the accessory lists of
 * CustomizeDataRequest.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// An accessory to buy.
struct CustomizeAccessoryData {
    Text ItemId;
    // No constructor creates this object, unlike in CustomizeBarData, so check it before reading
    // the price.
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeAccessoryData::ItemId),
                          JsonKey("JovCurrency", &CustomizeAccessoryData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeAccessoryData);

}  // namespace MAVO3::Server::Domain::Models
