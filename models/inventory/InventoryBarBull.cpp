/*
 * Creates bull bars, either blank or from a backend item instance, each with its own data record.
 */
#include "models/inventory/InventoryBarBull.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryBarBullData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryBarBull::InventoryBarBull() : inventoryBarBullData(std::make_shared<Models::InventoryBarBullData>()) {}

// The InventoryItem base is built first from the two ids, then the name and the data record read
// from customData.
InventoryBarBull::InventoryBarBull(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      BarBullName(std::move(displayName)),
      inventoryBarBullData(std::make_shared<Models::InventoryBarBullData>(customData)) {}

MODELS_JSON_CODEC(InventoryBarBull);

}  // namespace MAVO3::Server::Domain::Models
