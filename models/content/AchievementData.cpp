/*
 * Defines the JSON codec of AchievementData, whose fields the header lists.
 */
#include "models/content/AchievementData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(AchievementData);

}  // namespace MAVO3::Server::Domain::Models
