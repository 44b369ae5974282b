#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryProPackData;

// An owned item of the backend item class "ProPack".
struct InventoryProPack : InventoryItem {
    InventoryProPack();
    // Built from a backend item instance, with an empty data record.
    InventoryProPack(Text itemId, Text itemInstanceId, Text displayName);

    Text InventoryProPackName = "";  // the item's display name
    Shared<InventoryProPackData> inventoryProPackNameData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventoryProPackName", &InventoryProPack::InventoryProPackName),
                          JsonKey("inventoryProPackNameData", &InventoryProPack::inventoryProPackNameData));
    }
};
MODELS_JSON_RECORD(InventoryProPack);

}  // namespace MAVO3::Server::Domain::Models
