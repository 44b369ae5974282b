/*
 * Builds an owned LED item together with its data record, and provides the JSON codec for the
 * item.
 */
#include "models/inventory/InventoryLed.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryLedData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryLed::InventoryLed() : inventoryLedData(std::make_shared<Models::InventoryLedData>()) {}

// The base takes both ids first, then the name is moved in and the record is built.
InventoryLed::InventoryLed(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      LedName(std::move(displayName)),
      inventoryLedData(std::make_shared<Models::InventoryLedData>(customData)) {}

MODELS_JSON_CODEC(InventoryLed);

}  // namespace MAVO3::Server::Domain::Models
