/*
 * Provides the JSON codec for EconomyDiamondData, a single amount.
 */
#include "models/economy/EconomyDiamondData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyDiamondData);

}  // namespace MAVO3::Server::Domain::Models
