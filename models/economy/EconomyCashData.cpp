/*
 * Provides the JSON codec for EconomyCashData, a single amount.
 */
#include "models/economy/EconomyCashData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyCashData);

}  // namespace MAVO3::Server::Domain::Models
