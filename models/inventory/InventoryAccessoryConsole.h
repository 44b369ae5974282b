#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryConsoleData;

// An owned item of the backend item class "AccessoryConsole".
struct InventoryAccessoryConsole : InventoryItem {
    InventoryAccessoryConsole();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryConsole(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryConsoleName = "";  // the item's display name
    Shared<InventoryAccessoryConsoleData> inventoryAccessoryConsoleData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<InventoryItem>(),
            JsonKey("AccessoryConsoleName", &InventoryAccessoryConsole::AccessoryConsoleName),
            JsonKey("inventoryAccessoryConsoleData", &InventoryAccessoryConsole::inventoryAccessoryConsoleData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryConsole);

}  // namespace MAVO3::Server::Domain::Models
