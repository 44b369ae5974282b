/*
 * Holds a remote truck's vinyl as an item id and one colour, written under keys of the same names.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The vinyl of a remote truck.
struct PlayerTruckVinylData {
    // Both fields start as a default Text, without an explicit "".
    Text ItemId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &PlayerTruckVinylData::ItemId),
                          JsonKey("ColorHexCode", &PlayerTruckVinylData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(PlayerTruckVinylData);

}  // namespace MAVO3::Server::Domain::Models
