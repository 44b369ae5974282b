/*
 * Builds a weapon item either with a default data record or with just its id, and defines its JSON
 * codec.
 */
#include "models/economy/EconomyWeapon.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyWeaponData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Models:: reaches the type behind the like-named member.
EconomyWeapon::EconomyWeapon() : EconomyWeaponData(std::make_shared<Models::EconomyWeaponData>()) {}

EconomyWeapon::EconomyWeapon(Text itemId) : Item(std::move(itemId)), WeaponName(std::nullopt) {}

MODELS_JSON_CODEC(EconomyWeapon);

}  // namespace MAVO3::Server::Domain::Models
