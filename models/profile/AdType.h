#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// What a rewarded ad is watched for.
MODELS_ENUM(AdType,
            None, WatchToEarn, LuckyWheel, DailyLoginReward, Hunger, Sleep, Toilet, Fuel, Tow, LeaveMission,
            MissionComplete, ProPack);

}  // namespace MAVO3::Server::Domain::Models
