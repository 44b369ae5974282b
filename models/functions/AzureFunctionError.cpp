#include "models/functions/AzureFunctionError.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(AzureFunctionError);

}  // namespace MAVO3::Server::Domain::Models
