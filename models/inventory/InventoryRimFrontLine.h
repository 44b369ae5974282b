#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryRimFrontLineData;

// An owned item of the backend item class "RimFrontLine".
struct InventoryRimFrontLine : InventoryItem {
    InventoryRimFrontLine();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryRimFrontLine(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text RimFrontLineName = "";  // the item's display name
    Shared<InventoryRimFrontLineData> inventoryRimFrontLineData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("RimFrontLineName", &InventoryRimFrontLine::RimFrontLineName),
                          JsonKey("inventoryRimFrontLineData", &InventoryRimFrontLine::inventoryRimFrontLineData));
    }
};
MODELS_JSON_RECORD(InventoryRimFrontLine);

}  // namespace MAVO3::Server::Domain::Models
