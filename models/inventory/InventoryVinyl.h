#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryVinylData;

// An owned item of the backend item class "Vinyl".
struct InventoryVinyl : InventoryItem {
    InventoryVinyl();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryVinyl(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text VinylName = "";  // the item's display name
    Shared<InventoryVinylData> inventoryVinylData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("VinylName", &InventoryVinyl::VinylName),
                          JsonKey("inventoryVinylData", &InventoryVinyl::inventoryVinylData));
    }
};
MODELS_JSON_RECORD(InventoryVinyl);

}  // namespace MAVO3::Server::Domain::Models
