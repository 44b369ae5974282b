/*
 * Builds the engine upgrade request from one instance id and expands its JSON codec.
 */
#include "models/functions/TruckUpgradeEngineLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeEngineLevelDataRequest::TruckUpgradeEngineLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeEngineLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
