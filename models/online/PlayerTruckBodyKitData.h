/*
 * Carries a remote truck's body kit as a JSON record: an item id and a nested inventory record
 * that the constructor creates.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryBodyKitData;

// The body kit of a remote truck.
struct PlayerTruckBodyKitData {
    PlayerTruckBodyKitData();

    Text ItemId = "";
    // Filled with a default record by the constructor, so a fresh object does not hold null here.
    Shared<InventoryBodyKitData> inventoryBodyKitData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &PlayerTruckBodyKitData::ItemId),
                          JsonKey("inventoryBodyKitData", &PlayerTruckBodyKitData::inventoryBodyKitData));
    }
};
MODELS_JSON_RECORD(PlayerTruckBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
