/*
 * Builds the suspension upgrade request from an item instance id; JsonCodec.h is included here, so
 * the request's header needs only JsonSchema.h.
 */
#include "models/functions/TruckUpgradeSuspensionLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeSuspensionLevelDataRequest::TruckUpgradeSuspensionLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeSuspensionLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
