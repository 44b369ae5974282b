/*
 * Creates left-window accessories, either blank or from a backend item instance, and pairs each
 * with a newly allocated data record.
 */
#include "models/inventory/InventoryAccessoryLeftWindow.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryLeftWindowData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryLeftWindow::InventoryAccessoryLeftWindow()
    : inventoryAccessoryLeftWindowData(std::make_shared<Models::InventoryAccessoryLeftWindowData>()) {}

// Custom data reaches only the data record; the ids and the display name come from the arguments,
// so a table entry cannot override them.
InventoryAccessoryLeftWindow::InventoryAccessoryLeftWindow(Text itemId, Text itemInstanceId, Text displayName,
                                                           const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryLeftWindowName(std::move(displayName)),
      inventoryAccessoryLeftWindowData(std::make_shared<Models::InventoryAccessoryLeftWindowData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryLeftWindow);

}  // namespace MAVO3::Server::Domain::Models
