/*
 * Defines the JSON codec for EconomyWeaponData through the shared macro.
 */
#include "models/economy/EconomyWeaponData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyWeaponData);

}  // namespace MAVO3::Server::Domain::Models
