/*
 * Builds the ad state with an all-zero last reward time, which JovTimeData treats as no date, and
 * supplies its codec.
 */
#include "models/profile/ProfileWatchToEarn.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

ProfileWatchToEarn::ProfileWatchToEarn() : LastRewardedTime(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(ProfileWatchToEarn);

}  // namespace MAVO3::Server::Domain::Models
