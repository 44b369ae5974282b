/*
 * Defines the JSON codec for a record that has no keys.
 */
#include "models/economy/EconomyHouseData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyHouseData);

}  // namespace MAVO3::Server::Domain::Models
