#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryLeftWindowData;

// An owned item of the backend item class "AccessoryLeftWindow".
struct InventoryAccessoryLeftWindow : InventoryItem {
    InventoryAccessoryLeftWindow();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryLeftWindow(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryLeftWindowName = "";  // the item's display name
    Shared<InventoryAccessoryLeftWindowData> inventoryAccessoryLeftWindowData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<InventoryItem>(),
            JsonKey("AccessoryLeftWindowName", &InventoryAccessoryLeftWindow::AccessoryLeftWindowName),
            JsonKey("inventoryAccessoryLeftWindowData", &InventoryAccessoryLeftWindow::inventoryAccessoryLeftWindowData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryLeftWindow);

}  // namespace MAVO3::Server::Domain::Models
