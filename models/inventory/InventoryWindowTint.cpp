#include "models/inventory/InventoryWindowTint.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryWindowTintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryWindowTint::InventoryWindowTint()
    : inventoryWindowTintData(std::make_shared<Models::InventoryWindowTintData>()) {}

InventoryWindowTint::InventoryWindowTint(Text itemId, Text itemInstanceId, Text displayName,
                                         const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      WindowTintName(std::move(displayName)),
      inventoryWindowTintData(std::make_shared<Models::InventoryWindowTintData>(customData)) {}

MODELS_JSON_CODEC(InventoryWindowTint);

}  // namespace MAVO3::Server::Domain::Models
