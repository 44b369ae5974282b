/*
 * Defines the JSON codec of ExperienceRule, with both rule types complete.
 */
#include "models/content/ExperienceRule.h"

#include "models/content/LevelRule.h"
#include "models/content/SkillPointRule.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ExperienceRule);

}  // namespace MAVO3::Server::Domain::Models
