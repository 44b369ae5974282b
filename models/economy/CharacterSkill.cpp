/*
 * Provides the JSON codec for CharacterSkill, whose fields the header lists.
 */
#include "models/economy/CharacterSkill.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CharacterSkill);

}  // namespace MAVO3::Server::Domain::Models
