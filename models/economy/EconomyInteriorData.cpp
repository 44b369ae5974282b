/*
 * Defines the JSON codec for an interior's colour and truck list.
 */
#include "models/economy/EconomyInteriorData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyInteriorData);

}  // namespace MAVO3::Server::Domain::Models
