#include "models/functions/EditCurrencyResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EditCurrencyResponse);

}  // namespace MAVO3::Server::Domain::Models
