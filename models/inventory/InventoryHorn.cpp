/*
 * Builds an owned horn together with its data record, and provides the JSON codec for the item.
 */
#include "models/inventory/InventoryHorn.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryHornData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryHorn::InventoryHorn() : inventoryHornData(std::make_shared<Models::InventoryHornData>()) {}

// The texts arrive by value and are moved on; the table is read in place by the record.
InventoryHorn::InventoryHorn(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      HornName(std::move(displayName)),
      inventoryHornData(std::make_shared<Models::InventoryHornData>(customData)) {}

MODELS_JSON_CODEC(InventoryHorn);

}  // namespace MAVO3::Server::Domain::Models
