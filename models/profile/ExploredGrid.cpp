/*
 * Supplies the grid cell's JSON codec, with the full area type included.
 */
#include "models/profile/ExploredGrid.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ExploredArea.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ExploredGrid);

}  // namespace MAVO3::Server::Domain::Models
