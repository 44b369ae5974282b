#include "models/functions/DailyLoginClaimDataResponse.h"

#include <memory>

#include "models/functions/DailyLoginClaimDataTruckResponse.h"
#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

DailyLoginClaimDataResponse::DailyLoginClaimDataResponse()
    : lastClaimedTime(std::make_shared<Models::JovTimeData>()),
      DailyLoginClaimDataTruckResponse(std::make_shared<Models::DailyLoginClaimDataTruckResponse>()) {}

MODELS_JSON_CODEC(DailyLoginClaimDataResponse);

}  // namespace MAVO3::Server::Domain::Models
