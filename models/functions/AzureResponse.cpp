#include "models/functions/AzureResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(AzureResponse);

}  // namespace MAVO3::Server::Domain::Models
