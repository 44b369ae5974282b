/*
 * Defines the JSON codec of ContentVIP, with the element type VIPRuleData complete.
 */
#include "models/content/ContentVIP.h"

#include "models/content/VIPRuleData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentVIP);

}  // namespace MAVO3::Server::Domain::Models
