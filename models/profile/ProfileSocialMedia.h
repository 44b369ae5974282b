/*
 * Wraps the list of per-account follow records as one JSON object with a single key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileSocialMediaData;

// Player data and read-only data "SocialMediaFollow".
struct ProfileSocialMedia {
    // The element type is only forward-declared here; code that reads an element's fields must
    // include ProfileSocialMediaData.h.
    List<Shared<ProfileSocialMediaData>> ProfileSocialMediaDataList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ProfileSocialMediaDataList", &ProfileSocialMedia::ProfileSocialMediaDataList));
    }
};
MODELS_JSON_RECORD(ProfileSocialMedia);

}  // namespace MAVO3::Server::Domain::Models
