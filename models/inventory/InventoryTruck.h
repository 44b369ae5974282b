#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryTruckData;

// An owned item of the backend item class "Truck".
struct InventoryTruck : InventoryItem {
    InventoryTruck();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryTruck(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text TruckName = "";  // the item's display name
    Shared<InventoryTruckData> inventoryTruckData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("TruckName", &InventoryTruck::TruckName),
                          JsonKey("inventoryTruckData", &InventoryTruck::inventoryTruckData));
    }
};
MODELS_JSON_RECORD(InventoryTruck);

}  // namespace MAVO3::Server::Domain::Models
