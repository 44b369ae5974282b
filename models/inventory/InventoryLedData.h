#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned part.
struct InventoryLedData {
    InventoryLedData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryLedData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the owned truck it is fitted to; empty or absent for none
    Text ColorHexCode = "";  // the colour chosen for this copy, RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryLedData::Truck),
                          JsonKey("ColorHexCode", &InventoryLedData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(InventoryLedData);

}  // namespace MAVO3::Server::Domain::Models
