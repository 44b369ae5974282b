/*
 * Names the non-currency daily prizes; None is a fresh DailyLoginPrize's kind.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(DailyLoginPrizeType, None, BoostXP, BoostCurrency, BoostRepairKit, BoostDriverDiscount, Truck);

}  // namespace MAVO3::Server::Domain::Models
