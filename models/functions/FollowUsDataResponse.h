#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileSocialMediaData;

// The follow states after a follow.
struct FollowUsDataResponse : AzureResponse {
    List<Shared<ProfileSocialMediaData>> ProfileSocialMediaDataList;  // absent until the backend sends it

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("ProfileSocialMediaDataList", &FollowUsDataResponse::ProfileSocialMediaDataList));
    }
};
MODELS_JSON_RECORD(FollowUsDataResponse);

}  // namespace MAVO3::Server::Domain::Models
