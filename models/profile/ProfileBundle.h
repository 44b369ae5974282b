/*
 * Wraps the player's timed offers in a JSON record with a single list.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileBundleData;

// Read-only data "ProfileBundle": the player's timed offers.
struct ProfileBundle {
    // Starts empty and not absent, so a player without offers still has a list.
    List<Shared<ProfileBundleData>> profileBundleDataList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("profileBundleDataList", &ProfileBundle::profileBundleDataList));
    }
};
MODELS_JSON_RECORD(ProfileBundle);

}  // namespace MAVO3::Server::Domain::Models
