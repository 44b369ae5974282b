#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryWindowTintData;

// An owned item of the backend item class "WindowTint".
struct InventoryWindowTint : InventoryItem {
    InventoryWindowTint();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryWindowTint(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text WindowTintName = "";  // the item's display name
    Shared<InventoryWindowTintData> inventoryWindowTintData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("WindowTintName", &InventoryWindowTint::WindowTintName),
                          JsonKey("inventoryWindowTintData", &InventoryWindowTint::inventoryWindowTintData));
    }
};
MODELS_JSON_RECORD(InventoryWindowTint);

}  // namespace MAVO3::Server::Domain::Models
