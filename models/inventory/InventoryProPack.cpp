/*
 * Builds an owned pro pack with a display name and a default data record, and provides its JSON
 * codec.
 */
#include "models/inventory/InventoryProPack.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryProPackData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryProPack::InventoryProPack() : inventoryProPackNameData(std::make_shared<Models::InventoryProPackData>()) {}

// Takes no custom data, so the record starts the same as in the default constructor; the ids and
// name differ.
InventoryProPack::InventoryProPack(Text itemId, Text itemInstanceId, Text displayName)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventoryProPackName(std::move(displayName)),
      inventoryProPackNameData(std::make_shared<Models::InventoryProPackData>()) {}

MODELS_JSON_CODEC(InventoryProPack);

}  // namespace MAVO3::Server::Domain::Models
