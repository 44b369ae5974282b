#include "models/functions/GrantLuckyItemDataResponse.h"

#include <memory>

#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

GrantLuckyItemDataResponse::GrantLuckyItemDataResponse()
    : LuckyItemDataTruckResponse(std::make_shared<Models::LuckyItemDataTruckResponse>()) {}

MODELS_JSON_CODEC(GrantLuckyItemDataResponse);

}  // namespace MAVO3::Server::Domain::Models
