#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryFanData;

// An owned item of the backend item class "AccessoryFan".
struct InventoryAccessoryFan : InventoryItem {
    InventoryAccessoryFan();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryFan(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryFanName = "";  // the item's display name
    Shared<InventoryAccessoryFanData> inventoryAccessoryFanData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("AccessoryFanName", &InventoryAccessoryFan::AccessoryFanName),
                          JsonKey("inventoryAccessoryFanData", &InventoryAccessoryFan::inventoryAccessoryFanData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryFan);

}  // namespace MAVO3::Server::Domain::Models
