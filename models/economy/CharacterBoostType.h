#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// What a character's boost raises.
MODELS_ENUM(CharacterBoostType,
            None, XPBoost, CurrencyBoost, Lucky, EarnCash, EarnDiamond, EarnOnlineCoin, PenaltyCover);

}  // namespace MAVO3::Server::Domain::Models
