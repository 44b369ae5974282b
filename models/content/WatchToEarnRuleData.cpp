/*
 * Expands the JSON codec macro for WatchToEarnRuleData's single timer field.
 */
#include "models/content/WatchToEarnRuleData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(WatchToEarnRuleData);

}  // namespace MAVO3::Server::Domain::Models
