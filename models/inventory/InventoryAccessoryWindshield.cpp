/*
 * Creates windshield accessories, either blank or from a backend item instance, and gives each one
 * its own data record.
 */
#include "models/inventory/InventoryAccessoryWindshield.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryWindshieldData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryWindshield::InventoryAccessoryWindshield()
    : inventoryAccessoryWindshieldData(std::make_shared<Models::InventoryAccessoryWindshieldData>()) {}

// The data record is built from the table during construction, so later changes to customData do
// not cause it to be read again.
InventoryAccessoryWindshield::InventoryAccessoryWindshield(Text itemId, Text itemInstanceId, Text displayName,
                                                           const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryWindshieldName(std::move(displayName)),
      inventoryAccessoryWindshieldData(std::make_shared<Models::InventoryAccessoryWindshieldData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryWindshield);

}  // namespace MAVO3::Server::Domain::Models
