/*
 * Defines the JSON codec for EconomyNoAdsData through the shared macro.
 */
#include "models/economy/EconomyNoAdsData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyNoAdsData);

}  // namespace MAVO3::Server::Domain::Models
