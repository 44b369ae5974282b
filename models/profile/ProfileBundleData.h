#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// One timed offer of the player.
struct ProfileBundleData {
    Text BundleId;  // the offer's store item id
    Shared<JovTimeData> AvailableTime;  // until when the offer runs for this player

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("BundleId", &ProfileBundleData::BundleId),
                          JsonKey("AvailableTime", &ProfileBundleData::AvailableTime));
    }
};
MODELS_JSON_RECORD(ProfileBundleData);

}  // namespace MAVO3::Server::Domain::Models
