/*
 * Supplies the JSON codec for one event's progress.
 */
#include "models/profile/LevelList.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LevelList);

}  // namespace MAVO3::Server::Domain::Models
