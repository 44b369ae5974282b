/*
 * Fills the pro pack request from two ids and expands its JSON codec.
 */
#include "models/functions/ProPackDefaultDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Both parameters are Text, so swapping them still compiles: the instance id comes first.
ProPackDefaultDataRequest::ProPackDefaultDataRequest(Text itemInstanceId, Text itemId)
    : ItemInstanceId(std::move(itemInstanceId)),
      ItemId(std::move(itemId)) {}

MODELS_JSON_CODEC(ProPackDefaultDataRequest);

}  // namespace MAVO3::Server::Domain::Models
