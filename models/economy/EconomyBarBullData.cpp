/*
 * Provides the JSON codec for the data record of bar-bull items.
 */
#include "models/economy/EconomyBarBullData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyBarBullData);

}  // namespace MAVO3::Server::Domain::Models
