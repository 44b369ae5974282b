/*
 * Supplies the JSON codec for one reached achievement.
 */
#include "models/profile/ProfileAchievementData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileAchievementData);

}  // namespace MAVO3::Server::Domain::Models
