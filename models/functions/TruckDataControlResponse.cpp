/*
 * Gives the truck set-up answer its starting truck record and expands its JSON codec.
 */
#include "models/functions/TruckDataControlResponse.h"

#include <memory>

#include "models/functions/TruckDataResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The record is made whether or not a truck was won, so test truckItemId, not this pointer.
TruckDataControlResponse::TruckDataControlResponse()
    : truckDataResponse(std::make_shared<Models::TruckDataResponse>()) {}

MODELS_JSON_CODEC(TruckDataControlResponse);

}  // namespace MAVO3::Server::Domain::Models
