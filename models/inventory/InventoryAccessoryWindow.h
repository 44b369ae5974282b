#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryWindowData;

// An owned item of the backend item class "AccessoryWindow".
struct InventoryAccessoryWindow : InventoryItem {
    InventoryAccessoryWindow();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryWindow(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryWindowName = "";  // the item's display name
    Shared<InventoryAccessoryWindowData> inventoryAccessoryWindowData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<InventoryItem>(),
            JsonKey("AccessoryWindowName", &InventoryAccessoryWindow::AccessoryWindowName),
            JsonKey("inventoryAccessoryWindowData", &InventoryAccessoryWindow::inventoryAccessoryWindowData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryWindow);

}  // namespace MAVO3::Server::Domain::Models
