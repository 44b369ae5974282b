/*
 * Supplies the JSON codec for the achievement counters.
 */
#include "models/profile/AchievementStatistics.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(AchievementStatistics);

}  // namespace MAVO3::Server::Domain::Models
