/*
 * Supplies the achievement profile's JSON codec, with the full entry type included.
 */
#include "models/profile/ProfileAchievement.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileAchievementData.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileAchievement);

}  // namespace MAVO3::Server::Domain::Models
