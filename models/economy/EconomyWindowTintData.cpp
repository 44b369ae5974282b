#include "models/economy/EconomyWindowTintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
