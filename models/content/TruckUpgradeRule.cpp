/*
 * Expands TruckUpgradeRule's codec with UpgradePrice, its list element, as a complete type.
 */
#include "models/content/TruckUpgradeRule.h"

#include "models/content/UpgradePrice.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(TruckUpgradeRule);

}  // namespace MAVO3::Server::Domain::Models
