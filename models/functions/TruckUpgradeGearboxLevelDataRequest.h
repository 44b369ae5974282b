/*
 * Names the truck whose gearbox goes up a level, under one JSON key. It has the same single field
 * as the engine request, so only the type tells the two apart.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the gearbox level of a truck by one.
struct TruckUpgradeGearboxLevelDataRequest {
    TruckUpgradeGearboxLevelDataRequest() = default;
    explicit TruckUpgradeGearboxLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeGearboxLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeGearboxLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
