/*
 * Expands the JSON codec macro for MultiplierRule's three-key schema.
 */
#include "models/content/MultiplierRule.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(MultiplierRule);

}  // namespace MAVO3::Server::Domain::Models
