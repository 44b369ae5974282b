/*
 * Supplies the JSON codec for ProfileSocialMedia, away from the header that declares its schema.
 */
#include "models/profile/ProfileSocialMedia.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileSocialMediaData.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileSocialMedia);

}  // namespace MAVO3::Server::Domain::Models
