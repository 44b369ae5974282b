/*
 * Starts the prize record with its own TruckDataResponse, so test truckItemId, not this pointer,
 * to see whether a truck was won.
 */
#include "models/functions/VipFillDataTruckResponse.h"

#include <memory>

#include "models/functions/TruckDataResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

VipFillDataTruckResponse::VipFillDataTruckResponse()
    : truckDataResponse(std::make_shared<Models::TruckDataResponse>()) {}

MODELS_JSON_CODEC(VipFillDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
