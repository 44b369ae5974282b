/*
 * Describes a window tint purchase by store item id, chosen colour and price, with their JSON
 * keys.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// A window tint to buy.
struct CustomizeWindowTintData {
    Text ItemId;
    Text ColorHexCode;  // RRGGBB
    // Written as Models::JovCurrency because the member has the same name as its type and hides it
    // inside the struct.
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeWindowTintData::ItemId),
                          JsonKey("ColorHexCode", &CustomizeWindowTintData::ColorHexCode),
                          JsonKey("JovCurrency", &CustomizeWindowTintData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
