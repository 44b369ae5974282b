#include "models/functions/DailyLoginDataRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(DailyLoginDataRequest);

}  // namespace MAVO3::Server::Domain::Models
