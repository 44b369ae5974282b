#include "models/inventory/InventoryWeapon.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryWeaponData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryWeapon::InventoryWeapon() : InventoryWeaponData(std::make_shared<Models::InventoryWeaponData>()) {}

InventoryWeapon::InventoryWeapon(Text itemId, Text itemInstanceId, Text displayName)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventoryWeaponName(std::move(displayName)),
      InventoryWeaponData(nullptr) {}

MODELS_JSON_CODEC(InventoryWeapon);

}  // namespace MAVO3::Server::Domain::Models
