/*
 * Defines the JSON codec for EconomyRimFrontLineData through the shared macro.
 */
#include "models/economy/EconomyRimFrontLineData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyRimFrontLineData);

}  // namespace MAVO3::Server::Domain::Models
