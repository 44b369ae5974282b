/*
 * Builds the gearbox upgrade request from one instance id and expands its JSON codec.
 */
#include "models/functions/TruckUpgradeGearboxLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeGearboxLevelDataRequest::TruckUpgradeGearboxLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeGearboxLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
