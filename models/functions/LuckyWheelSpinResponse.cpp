#include "models/functions/LuckyWheelSpinResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LuckyWheelSpinResponse);

}  // namespace MAVO3::Server::Domain::Models
