/*
 * Gives each new response its own AchievementStatistics record, so the pointer is not null even
 * before any data is filled in.
 */
#include "models/functions/ViolationCheckDataResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/AchievementStatistics.h"

namespace MAVO3::Server::Domain::Models {

ViolationCheckDataResponse::ViolationCheckDataResponse()
    : achievementStatistics(std::make_shared<Models::AchievementStatistics>()) {}

MODELS_JSON_CODEC(ViolationCheckDataResponse);

}  // namespace MAVO3::Server::Domain::Models
