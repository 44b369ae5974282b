/*
 * Defines the JSON codec of ContentSocialMediaFollow, with the element type SocialMediaFollowRule
 * complete.
 */
#include "models/content/ContentSocialMediaFollow.h"

#include "models/content/SocialMediaFollowRule.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentSocialMediaFollow);

}  // namespace MAVO3::Server::Domain::Models
