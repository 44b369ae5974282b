#include "models/functions/LuckyItemDataTruckResponse.h"

#include <memory>

#include "models/functions/TruckDataResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

LuckyItemDataTruckResponse::LuckyItemDataTruckResponse()
    : truckDataResponse(std::make_shared<Models::TruckDataResponse>()) {}

MODELS_JSON_CODEC(LuckyItemDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
