#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryLuckySpinData;

// An owned item of the backend item class "LuckyWheelSpin".
struct InventoryLuckySpin : InventoryItem {
    InventoryLuckySpin();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryLuckySpin(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text InventoryLuckySpinName = "";  // the item's display name
    Shared<Models::InventoryLuckySpinData> InventoryLuckySpinData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventoryLuckySpinName", &InventoryLuckySpin::InventoryLuckySpinName),
                          JsonKey("InventoryLuckySpinData", &InventoryLuckySpin::InventoryLuckySpinData));
    }
};
MODELS_JSON_RECORD(InventoryLuckySpin);

}  // namespace MAVO3::Server::Domain::Models
