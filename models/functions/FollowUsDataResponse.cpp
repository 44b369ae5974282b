#include "models/functions/FollowUsDataResponse.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileSocialMediaData.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(FollowUsDataResponse);

}  // namespace MAVO3::Server::Domain::Models
