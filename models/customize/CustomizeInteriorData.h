/*
 * Describes an interior to buy by catalogue id, colour and price, as an entry for interiorList in
 * CustomizeDataRequest.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// An interior to buy.
struct CustomizeInteriorData {
    Text ItemId;
    // Two hex digits per channel: FF8000 means red 255, green 128 and blue 0.
    Text ColorHexCode;  // RRGGBB
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizeInteriorData::ItemId),
                          JsonKey("ColorHexCode", &CustomizeInteriorData::ColorHexCode),
                          JsonKey("JovCurrency", &CustomizeInteriorData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizeInteriorData);

}  // namespace MAVO3::Server::Domain::Models
