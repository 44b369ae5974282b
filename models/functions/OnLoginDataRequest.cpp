/*
 * Expands the JSON codec for the field-less login request.
 */
#include "models/functions/OnLoginDataRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(OnLoginDataRequest);

}  // namespace MAVO3::Server::Domain::Models
