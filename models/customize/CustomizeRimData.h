/*
 * Describes a rim purchase by store item id, chosen colour and price, with their JSON keys.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// Rims and front line to buy.
struct CustomizeRimData {
    Text ItemId;
    Text ColorHexCode;  // RRGGBB
    // Written as Models::JovCurrency because the member has the same name as its type and hides it
    // inside the struct.
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeRimData::ItemId),
                          JsonKey("ColorHexCode", &CustomizeRimData::ColorHexCode),
                          JsonKey("JovCurrency", &CustomizeRimData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeRimData);

}  // namespace MAVO3::Server::Domain::Models
