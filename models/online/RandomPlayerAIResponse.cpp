/*
 * Supplies the response's JSON codec, with the full player instance type included.
 */
#include "models/online/RandomPlayerAIResponse.h"

#include "models/json/JsonCodec.h"
#include "models/online/PlayerOnlineInstance.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(RandomPlayerAIResponse);

}  // namespace MAVO3::Server::Domain::Models
