/*
 * Defines the JSON codec for a vinyl's colour, type and trucks.
 */
#include "models/economy/EconomyVinylData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyVinylData);

}  // namespace MAVO3::Server::Domain::Models
