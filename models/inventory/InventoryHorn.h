#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryHornData;

// An owned item of the backend item class "Horn".
struct InventoryHorn : InventoryItem {
    InventoryHorn();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryHorn(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text HornName = "";  // the item's display name
    Shared<InventoryHornData> inventoryHornData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("HornName", &InventoryHorn::HornName),
                          JsonKey("inventoryHornData", &InventoryHorn::inventoryHornData));
    }
};
MODELS_JSON_RECORD(InventoryHorn);

}  // namespace MAVO3::Server::Domain::Models
