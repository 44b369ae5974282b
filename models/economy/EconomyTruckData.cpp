/*
 * Defines the JSON codec for the truck record's full field list.
 */
#include "models/economy/EconomyTruckData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyTruckData);

}  // namespace MAVO3::Server::Domain::Models
