/*
 * Expands the JSON codec for the pro pack answer.
 */
#include "models/functions/ProPackDefaultDataResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProPackDefaultDataResponse);

}  // namespace MAVO3::Server::Domain::Models
