#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryBarBullData;

// An owned item of the backend item class "BarBull".
struct InventoryBarBull : InventoryItem {
    InventoryBarBull();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryBarBull(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text BarBullName = "";  // the item's display name
    Shared<InventoryBarBullData> inventoryBarBullData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("BarBullName", &InventoryBarBull::BarBullName),
                          JsonKey("inventoryBarBullData", &InventoryBarBull::inventoryBarBullData));
    }
};
MODELS_JSON_RECORD(InventoryBarBull);

}  // namespace MAVO3::Server::Domain::Models
