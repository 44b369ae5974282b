/*
 * Defines the JSON codec for a paint's colour, type and trucks.
 */
#include "models/economy/EconomyPaintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyPaintData);

}  // namespace MAVO3::Server::Domain::Models
