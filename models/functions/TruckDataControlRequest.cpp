/*
 * Builds the truck set-up request from one instance id and expands its JSON codec.
 */
#include "models/functions/TruckDataControlRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckDataControlRequest::TruckDataControlRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckDataControlRequest);

}  // namespace MAVO3::Server::Domain::Models
