/*
 * Builds an owned house and provides its JSON codec.
 */
#include "models/inventory/InventoryHouse.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryHouseData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The default form has a record at level 0, unlike the other constructor.
InventoryHouse::InventoryHouse() : InventoryHouseData(std::make_shared<Models::InventoryHouseData>()) {}

// Leaves the record pointer null, so check it before reading the level.
InventoryHouse::InventoryHouse(Text itemId, Text itemInstanceId, Text displayName)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventoryHouseName(std::move(displayName)),
      InventoryHouseData(nullptr) {}

MODELS_JSON_CODEC(InventoryHouse);

}  // namespace MAVO3::Server::Domain::Models
