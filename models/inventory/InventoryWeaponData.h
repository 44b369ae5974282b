#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned weapon.
struct InventoryWeaponData {
    int weaponId = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("weaponId", &InventoryWeaponData::weaponId));
    }
};
MODELS_JSON_RECORD(InventoryWeaponData);

}  // namespace MAVO3::Server::Domain::Models
