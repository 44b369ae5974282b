/*
 * Carries the kind of reward an ad was watched for, under one JSON key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/AdType.h"

namespace MAVO3::Server::Domain::Models {

// What a rewarded ad just watched was for.
struct ProfileAdDataRequest {
    ProfileAdDataRequest() = default;
    explicit ProfileAdDataRequest(Models::AdType adType);

    // AdType.h is included in full because this default names one of its values.
    Models::AdType AdType = Models::AdType::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("AdType", &ProfileAdDataRequest::AdType));
    }
};
MODELS_JSON_RECORD(ProfileAdDataRequest);

}  // namespace MAVO3::Server::Domain::Models
