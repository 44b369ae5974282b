/*
 * Supplies the mission list's JSON codec, with the full LevelList type included.
 */
#include "models/profile/MissionList.h"

#include "models/json/JsonCodec.h"
#include "models/profile/LevelList.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(MissionList);

}  // namespace MAVO3::Server::Domain::Models
