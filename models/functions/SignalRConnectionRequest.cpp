/*
 * Expands the JSON codec for the field-less hub request.
 */
#include "models/functions/SignalRConnectionRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SignalRConnectionRequest);

}  // namespace MAVO3::Server::Domain::Models
