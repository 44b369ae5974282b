#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryInteriorData;

// An owned item of the backend item class "Interior".
struct InventoryInterior : InventoryItem {
    InventoryInterior();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryInterior(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text InteriorName = "";  // the item's display name
    Shared<InventoryInteriorData> inventoryInteriorData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InteriorName", &InventoryInterior::InteriorName),
                          JsonKey("inventoryInteriorData", &InventoryInterior::inventoryInteriorData));
    }
};
MODELS_JSON_RECORD(InventoryInterior);

}  // namespace MAVO3::Server::Domain::Models
