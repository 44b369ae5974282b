#include "models/online/MultiplayerCharacter.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(MultiplayerCharacter);

}  // namespace MAVO3::Server::Domain::Models
