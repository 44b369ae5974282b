#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The rims and front line of a remote truck.
struct PlayerTruckRimData {
    Text ItemId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &PlayerTruckRimData::ItemId),
                          JsonKey("ColorHexCode", &PlayerTruckRimData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(PlayerTruckRimData);

}  // namespace MAVO3::Server::Domain::Models
