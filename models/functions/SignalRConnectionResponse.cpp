/*
 * Expands the JSON codec for the hub address and token.
 */
#include "models/functions/SignalRConnectionResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SignalRConnectionResponse);

}  // namespace MAVO3::Server::Domain::Models
