/*
 * Defines the JSON codec for EconomyHornData through the shared macro.
 */
#include "models/economy/EconomyHornData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyHornData);

}  // namespace MAVO3::Server::Domain::Models
