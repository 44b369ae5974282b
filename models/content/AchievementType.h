/*
 * Names the achievement kinds; None comes first and is what a fresh AchievementData starts with.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(AchievementType,
            None, KingOfOnline, ManOfAction, Modifier, MrMoneybags, BlueCollar, Showman, TruckDriver,
            ExperienceMaster, TruckCollector, LuckyDriver);

}  // namespace MAVO3::Server::Domain::Models
