/*
 * Builds the nitro upgrade request from one instance id and expands its JSON codec.
 */
#include "models/functions/TruckUpgradeNitroLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeNitroLevelDataRequest::TruckUpgradeNitroLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeNitroLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
