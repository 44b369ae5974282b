#pragma once

#include "models/Nullable.h"
#include "models/content/SocialMediaType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// One of the game's social-media accounts.
struct SocialMediaFollowRule {
    Models::SocialMediaType SocialMediaType = Models::SocialMediaType::None;
    Text Link = "";  // address the follow button opens
    List<Shared<JovCurrency>> prizeList{Empty};  // reward for following

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("SocialMediaType", &SocialMediaFollowRule::SocialMediaType),
                          JsonKey("Link", &SocialMediaFollowRule::Link),
                          JsonKey("prizeList", &SocialMediaFollowRule::prizeList));
    }
};
MODELS_JSON_RECORD(SocialMediaFollowRule);

}  // namespace MAVO3::Server::Domain::Models
