/*
 * Supplies the JSON codec for a single account's follow record.
 */
#include "models/profile/ProfileSocialMediaData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileSocialMediaData);

}  // namespace MAVO3::Server::Domain::Models
