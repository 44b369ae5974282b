/*
 * Supplies the JSON codec for one explored area.
 */
#include "models/profile/ExploredArea.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ExploredArea);

}  // namespace MAVO3::Server::Domain::Models
