/*
 * Supplies one offer's JSON codec, with the full time type included.
 */
#include "models/profile/ProfileBundleData.h"

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileBundleData);

}  // namespace MAVO3::Server::Domain::Models
