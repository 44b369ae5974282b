#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryWindshieldData;

// An owned item of the backend item class "AccessoryWindshield".
struct InventoryAccessoryWindshield : InventoryItem {
    InventoryAccessoryWindshield();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryWindshield(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryWindshieldName = "";  // the item's display name
    Shared<InventoryAccessoryWindshieldData> inventoryAccessoryWindshieldData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<InventoryItem>(),
            JsonKey("AccessoryWindshieldName", &InventoryAccessoryWindshield::AccessoryWindshieldName),
            JsonKey("inventoryAccessoryWindshieldData", &InventoryAccessoryWindshield::inventoryAccessoryWindshieldData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryWindshield);

}  // namespace MAVO3::Server::Domain::Models
