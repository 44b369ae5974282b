/*
 * Defines the JSON codec for a LED's colour and truck list.
 */
#include "models/economy/EconomyLedData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyLedData);

}  // namespace MAVO3::Server::Domain::Models
