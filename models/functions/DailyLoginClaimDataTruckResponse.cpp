#include "models/functions/DailyLoginClaimDataTruckResponse.h"

#include <memory>

#include "models/functions/TruckDataResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

DailyLoginClaimDataTruckResponse::DailyLoginClaimDataTruckResponse()
    : truckDataResponse(std::make_shared<Models::TruckDataResponse>()) {}

MODELS_JSON_CODEC(DailyLoginClaimDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
