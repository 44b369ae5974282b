/*
 * Defines the JSON codec of ContentAchievement, with the element type AchievementData complete.
 */
#include "models/content/ContentAchievement.h"

#include "models/content/AchievementData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentAchievement);

}  // namespace MAVO3::Server::Domain::Models
