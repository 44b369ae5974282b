/*
 * Names the truck whose engine goes up a level, under one JSON key. The request carries no level,
 * so nothing in it says which level is being reached.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the engine level of a truck by one.
struct TruckUpgradeEngineLevelDataRequest {
    TruckUpgradeEngineLevelDataRequest() = default;
    explicit TruckUpgradeEngineLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeEngineLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeEngineLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
