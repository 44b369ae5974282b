/*
 * Supplies the JSON codec for the selected drive.
 */
#include "models/profile/MissionData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(MissionData);

}  // namespace MAVO3::Server::Domain::Models
