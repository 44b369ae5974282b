/*
 * Describes an LED purchase by store item id, chosen colour and price, with their JSON keys.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// LED lights to buy.
struct CustomizeLedData {
    Text ItemId;
    Text ColorHexCode;  // RRGGBB
    // Written as Models::JovCurrency because the member has the same name as its type and hides it
    // inside the struct.
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeLedData::ItemId),
                          JsonKey("ColorHexCode", &CustomizeLedData::ColorHexCode),
                          JsonKey("JovCurrency", &CustomizeLedData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeLedData);

}  // namespace MAVO3::Server::Domain::Models
