#include "models/functions/FollowUsDataRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

FollowUsDataRequest::FollowUsDataRequest(Models::SocialMediaType socialMediaType)
    : SocialMediaType(socialMediaType) {}

MODELS_JSON_CODEC(FollowUsDataRequest);

}  // namespace MAVO3::Server::Domain::Models
