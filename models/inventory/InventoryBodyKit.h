#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryBodyKitData;

// An owned item of the backend item class "BodyKit".
struct InventoryBodyKit : InventoryItem {
    InventoryBodyKit();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryBodyKit(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text BodyKitName = "";  // the item's display name
    Shared<InventoryBodyKitData> inventoryBodyKitData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("BodyKitName", &InventoryBodyKit::BodyKitName),
                          JsonKey("inventoryBodyKitData", &InventoryBodyKit::inventoryBodyKitData));
    }
};
MODELS_JSON_RECORD(InventoryBodyKit);

}  // namespace MAVO3::Server::Domain::Models
