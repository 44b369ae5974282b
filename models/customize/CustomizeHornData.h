/*
 * Pairs a horn's catalogue id with its price, as an entry for hornList in CustomizeDataRequest.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// A horn to buy.
struct CustomizeHornData {
    Text ItemId;
    // Must be set by whoever builds the entry, since no constructor creates it.
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeHornData::ItemId),
                          JsonKey("JovCurrency", &CustomizeHornData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeHornData);

}  // namespace MAVO3::Server::Domain::Models
