#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryPaintData;

// An owned item of the backend item class "Paint".
struct InventoryPaint : InventoryItem {
    InventoryPaint();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryPaint(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text PaintName = "";  // the item's display name
    Shared<InventoryPaintData> inventoryPaintData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("PaintName", &InventoryPaint::PaintName),
                          JsonKey("inventoryPaintData", &InventoryPaint::inventoryPaintData));
    }
};
MODELS_JSON_RECORD(InventoryPaint);

}  // namespace MAVO3::Server::Domain::Models
