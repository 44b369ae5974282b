#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The player's tutorial stage.
MODELS_ENUM(TutorialState, None, Create, QuickMission, TalentUp, TruckBuy, DailyLogin, Done);

}  // namespace MAVO3::Server::Domain::Models
