/*
 * Expands the JSON codec macro for LevelRule, away from its header.
 */
#include "models/content/LevelRule.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LevelRule);

}  // namespace MAVO3::Server::Domain::Models
