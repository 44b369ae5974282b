/*
 * Pairs a social-media type with a follow flag and maps both to JSON keys; ProfileSocialMedia
 * holds a list of these.
 */
#pragma once

#include "models/Nullable.h"
#include "models/content/SocialMediaType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Follow state of one social-media account.
struct ProfileSocialMediaData {
    // The field shares its type's name, so the type has to be qualified with Models::.
    Models::SocialMediaType SocialMediaType = Models::SocialMediaType::None;
    bool IsFollow = false;  // followed and rewarded

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("SocialMediaType", &ProfileSocialMediaData::SocialMediaType),
                          JsonKey("IsFollow", &ProfileSocialMediaData::IsFollow));
    }
};
MODELS_JSON_RECORD(ProfileSocialMediaData);

}  // namespace MAVO3::Server::Domain::Models
