/*
 * Builds an owned spin ticket together with its data record, and provides the JSON codec for the
 * item.
 */
#include "models/inventory/InventoryLuckySpin.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryLuckySpinData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The member has the same name as its type, so inside the class the type must be written with
// Models::.
InventoryLuckySpin::InventoryLuckySpin() : InventoryLuckySpinData(std::make_shared<Models::InventoryLuckySpinData>()) {}

InventoryLuckySpin::InventoryLuckySpin(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventoryLuckySpinName(std::move(displayName)),
      InventoryLuckySpinData(std::make_shared<Models::InventoryLuckySpinData>(customData)) {}

MODELS_JSON_CODEC(InventoryLuckySpin);

}  // namespace MAVO3::Server::Domain::Models
