/*
 * Creates window accessories, either blank or from a backend item instance; the left window has a
 * separate type with its own field names.
 */
#include "models/inventory/InventoryAccessoryWindow.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Allocates the data record up front, so code that reads through the pointer of a blank item does
// not meet null.
InventoryAccessoryWindow::InventoryAccessoryWindow()
    : inventoryAccessoryWindowData(std::make_shared<Models::InventoryAccessoryWindowData>()) {}

InventoryAccessoryWindow::InventoryAccessoryWindow(Text itemId, Text itemInstanceId, Text displayName,
                                                   const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryWindowName(std::move(displayName)),
      inventoryAccessoryWindowData(std::make_shared<Models::InventoryAccessoryWindowData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryWindow);

}  // namespace MAVO3::Server::Domain::Models
