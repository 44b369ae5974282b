#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Rarity class of a driver character.
MODELS_ENUM(CharacterClassType, None, Common, Rare, Epic, Legendary, Exclusive, Heroic, VIP);

}  // namespace MAVO3::Server::Domain::Models
