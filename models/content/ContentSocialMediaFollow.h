/*
 * Wraps the social-media follow rules for loading from JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct SocialMediaFollowRule;

// Title data "SocialMediaFollow".
struct ContentSocialMediaFollow {
    List<Shared<SocialMediaFollowRule>> socialMediaFollowRuleList{Empty};

    static constexpr auto JsonFields() {
        // The quoted key is the name in the JSON; renaming the member must leave it unchanged.
        return JsonSchema(JsonKey("socialMediaFollowRuleList", &ContentSocialMediaFollow::socialMediaFollowRuleList));
    }
};
MODELS_JSON_RECORD(ContentSocialMediaFollow);

}  // namespace MAVO3::Server::Domain::Models
