/*
 * Carries the instance id of the one truck whose suspension is to be upgraded.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the suspension level of a truck by one.
struct TruckUpgradeSuspensionLevelDataRequest {
    TruckUpgradeSuspensionLevelDataRequest() = default;
    explicit TruckUpgradeSuspensionLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    // The quoted key is kept apart from the member name, so renaming the member alone does not
    // change the key.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeSuspensionLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeSuspensionLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
