/*
 * Expands the JSON codec macro for SkillPointRule's two ints.
 */
#include "models/content/SkillPointRule.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SkillPointRule);

}  // namespace MAVO3::Server::Domain::Models
