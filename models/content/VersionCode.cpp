/*
 * Expands the JSON codec macro for VersionCode's three numbers.
 */
#include "models/content/VersionCode.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(VersionCode);

}  // namespace MAVO3::Server::Domain::Models
