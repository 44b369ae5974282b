#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryVinyl;

// An owned vinyl to fit, in the equip list and in the equip cart. It carries the whole owned record,
// from which the backend reads the vinyl.
struct CustomizeInventoryVinylData {
    Shared<Models::InventoryVinyl> InventoryVinyl;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("InventoryVinyl", &CustomizeInventoryVinylData::InventoryVinyl),
                          JsonKey("ColorHexCode", &CustomizeInventoryVinylData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryVinylData);

}  // namespace MAVO3::Server::Domain::Models
