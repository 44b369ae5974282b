#include "models/functions/DeleteAccountDataResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(DeleteAccountDataResponse);

}  // namespace MAVO3::Server::Domain::Models
