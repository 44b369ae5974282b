#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned part.
struct InventoryWindowTintData {
    InventoryWindowTintData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryWindowTintData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the owned truck it is fitted to; empty or absent for none
    Text ColorHexCode = "";  // the colour chosen for this copy, RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryWindowTintData::Truck),
                          JsonKey("ColorHexCode", &InventoryWindowTintData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(InventoryWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
