#include "models/online/PlayerOnlineInstance.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerOnlineInstance);

}  // namespace MAVO3::Server::Domain::Models
