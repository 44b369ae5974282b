/*
 * Builds an owned interior together with its data record, and provides the JSON codec for the
 * item.
 */
#include "models/inventory/InventoryInterior.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryInteriorData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryInterior::InventoryInterior() : inventoryInteriorData(std::make_shared<Models::InventoryInteriorData>()) {}

// Each call allocates a fresh record from the table, so two items built from the same table do not
// share one.
InventoryInterior::InventoryInterior(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InteriorName(std::move(displayName)),
      inventoryInteriorData(std::make_shared<Models::InventoryInteriorData>(customData)) {}

MODELS_JSON_CODEC(InventoryInterior);

}  // namespace MAVO3::Server::Domain::Models
