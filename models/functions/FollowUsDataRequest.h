#pragma once

#include "models/Nullable.h"
#include "models/content/SocialMediaType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A social-media account the player followed.
struct FollowUsDataRequest {
    FollowUsDataRequest() = default;
    explicit FollowUsDataRequest(Models::SocialMediaType socialMediaType);

    Models::SocialMediaType SocialMediaType = Models::SocialMediaType::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("SocialMediaType", &FollowUsDataRequest::SocialMediaType));
    }
};
MODELS_JSON_RECORD(FollowUsDataRequest);

}  // namespace MAVO3::Server::Domain::Models
