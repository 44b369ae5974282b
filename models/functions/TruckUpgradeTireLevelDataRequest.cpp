/*
 * Builds the tire upgrade request by moving the given item instance id into its single field,
 * without checking it.
 */
#include "models/functions/TruckUpgradeTireLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeTireLevelDataRequest::TruckUpgradeTireLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeTireLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
