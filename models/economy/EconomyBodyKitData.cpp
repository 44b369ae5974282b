/*
 * Provides the JSON codec for the data record of body-kit items.
 */
#include "models/economy/EconomyBodyKitData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
