/*
 * Supplies the offer list's JSON codec, with the full offer type included.
 */
#include "models/profile/ProfileBundle.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileBundleData.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileBundle);

}  // namespace MAVO3::Server::Domain::Models
