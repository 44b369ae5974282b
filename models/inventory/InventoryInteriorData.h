#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned part.
struct InventoryInteriorData {
    InventoryInteriorData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryInteriorData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the owned truck it is fitted to; empty or absent for none
    Text ColorHexCode = "";  // the colour chosen for this copy, RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryInteriorData::Truck),
                          JsonKey("ColorHexCode", &InventoryInteriorData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(InventoryInteriorData);

}  // namespace MAVO3::Server::Domain::Models
