/*
 * Builds an owned body kit together with its data record, and provides the JSON codec for the
 * item.
 */
#include "models/inventory/InventoryBodyKit.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryBodyKitData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Allocates a default record, so the pointer is non-null from the start.
InventoryBodyKit::InventoryBodyKit() : inventoryBodyKitData(std::make_shared<Models::InventoryBodyKitData>()) {}

// The table is passed on by reference and parsed by the record's own constructor.
InventoryBodyKit::InventoryBodyKit(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      BodyKitName(std::move(displayName)),
      inventoryBodyKitData(std::make_shared<Models::InventoryBodyKitData>(customData)) {}

MODELS_JSON_CODEC(InventoryBodyKit);

}  // namespace MAVO3::Server::Domain::Models
