/*
 * Supplies the JSON codec for the general player profile.
 */
#include "models/profile/ProfileGeneral.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileGeneral);

}  // namespace MAVO3::Server::Domain::Models
