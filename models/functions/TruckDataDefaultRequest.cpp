/*
 * Builds the factory-parts request from two ids and expands its JSON codec.
 */
#include "models/functions/TruckDataDefaultRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Both are Text: keep the instance id first.
TruckDataDefaultRequest::TruckDataDefaultRequest(Text itemInstanceId, Text itemId)
    : ItemInstanceId(std::move(itemInstanceId)),
      ItemId(std::move(itemId)) {}

MODELS_JSON_CODEC(TruckDataDefaultRequest);

}  // namespace MAVO3::Server::Domain::Models
