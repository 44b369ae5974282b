/*
 * Defines the JSON codec for the coin amount of a pack.
 */
#include "models/economy/EconomyTruckCoinData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyTruckCoinData);

}  // namespace MAVO3::Server::Domain::Models
