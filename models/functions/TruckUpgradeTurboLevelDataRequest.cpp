/*
 * Builds the turbo upgrade request; the id is taken by value and moved, so a caller's temporary is
 * not copied.
 */
#include "models/functions/TruckUpgradeTurboLevelDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

TruckUpgradeTurboLevelDataRequest::TruckUpgradeTurboLevelDataRequest(Text itemInstanceId)
    : ItemInstanceId(std::move(itemInstanceId)) {}

MODELS_JSON_CODEC(TruckUpgradeTurboLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
