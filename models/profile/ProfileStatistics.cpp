/*
 * Supplies the JSON codec for the player's statistics record.
 */
#include "models/profile/ProfileStatistics.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileStatistics);

}  // namespace MAVO3::Server::Domain::Models
