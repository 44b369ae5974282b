#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned part.
struct InventoryRimFrontLineData {
    InventoryRimFrontLineData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryRimFrontLineData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the owned truck it is fitted to; empty or absent for none
    Text ColorHexCode = "";  // the colour chosen for this copy, RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryRimFrontLineData::Truck),
                          JsonKey("ColorHexCode", &InventoryRimFrontLineData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(InventoryRimFrontLineData);

}  // namespace MAVO3::Server::Domain::Models
