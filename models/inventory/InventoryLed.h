#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryLedData;

// An owned item of the backend item class "Led".
struct InventoryLed : InventoryItem {
    InventoryLed();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryLed(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text LedName = "";  // the item's display name
    Shared<InventoryLedData> inventoryLedData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("LedName", &InventoryLed::LedName),
                          JsonKey("inventoryLedData", &InventoryLed::inventoryLedData));
    }
};
MODELS_JSON_RECORD(InventoryLed);

}  // namespace MAVO3::Server::Domain::Models
