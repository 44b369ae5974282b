#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyWeaponData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyWeapon : Item, IEconomyItem {
    EconomyWeapon();
    // Sets the item id only: the name and the data record stay absent.
    explicit EconomyWeapon(Text itemId);

    Text WeaponName = "";  // the catalogue item's display name
    Shared<Models::EconomyWeaponData> EconomyWeaponData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("WeaponName", &EconomyWeapon::WeaponName),
                          JsonKey("EconomyWeaponData", &EconomyWeapon::EconomyWeaponData));
    }
};
MODELS_JSON_RECORD(EconomyWeapon);

}  // namespace MAVO3::Server::Domain::Models
