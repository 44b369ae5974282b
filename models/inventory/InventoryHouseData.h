/*
 * Holds the level of an owned house and its JSON mapping.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned house.
struct InventoryHouseData {
    // A default-built record starts at level 0.
    int Level = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Level", &InventoryHouseData::Level));
    }
};
MODELS_JSON_RECORD(InventoryHouseData);

}  // namespace MAVO3::Server::Domain::Models
