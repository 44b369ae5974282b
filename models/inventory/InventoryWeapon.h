#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryWeaponData;

// An owned item of the backend item class "Weapon".
struct InventoryWeapon : InventoryItem {
    InventoryWeapon();
    // Built from a backend item instance, with no data record (it stays absent).
    InventoryWeapon(Text itemId, Text itemInstanceId, Text displayName);

    Text InventoryWeaponName = "";  // the item's display name
    Shared<Models::InventoryWeaponData> InventoryWeaponData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventoryWeaponName", &InventoryWeapon::InventoryWeaponName),
                          JsonKey("InventoryWeaponData", &InventoryWeapon::InventoryWeaponData));
    }
};
MODELS_JSON_RECORD(InventoryWeapon);

}  // namespace MAVO3::Server::Domain::Models
