#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryHouseData;

// An owned item of the backend item class "House".
struct InventoryHouse : InventoryItem {
    InventoryHouse();
    // Built from a backend item instance, with no data record (it stays absent).
    InventoryHouse(Text itemId, Text itemInstanceId, Text displayName);

    Text InventoryHouseName = "";  // the item's display name
    Shared<Models::InventoryHouseData> InventoryHouseData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventoryHouseName", &InventoryHouse::InventoryHouseName),
                          JsonKey("InventoryHouseData", &InventoryHouse::InventoryHouseData));
    }
};
MODELS_JSON_RECORD(InventoryHouse);

}  // namespace MAVO3::Server::Domain::Models
