#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned part.
struct InventoryHornData {
    InventoryHornData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryHornData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the owned truck it is fitted to; empty or absent for none

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryHornData::Truck));
    }
};
MODELS_JSON_RECORD(InventoryHornData);

}  // namespace MAVO3::Server::Domain::Models
