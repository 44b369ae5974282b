/*
 * Gives the ad answer its two starting records and expands its JSON codec.
 */
#include "models/functions/ProfileAdDataResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/AchievementStatistics.h"
#include "models/profile/ProfileAd.h"

namespace MAVO3::Server::Domain::Models {

// Both types are complete here through their includes, as make_shared needs; the header has only
// their names.
ProfileAdDataResponse::ProfileAdDataResponse()
    : ProfileAd(std::make_shared<Models::ProfileAd>()),
      achievementStatistics(std::make_shared<Models::AchievementStatistics>()) {}

MODELS_JSON_CODEC(ProfileAdDataResponse);

}  // namespace MAVO3::Server::Domain::Models
