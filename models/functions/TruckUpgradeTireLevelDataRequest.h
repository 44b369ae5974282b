#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the tire level of a truck by one.
struct TruckUpgradeTireLevelDataRequest {
    TruckUpgradeTireLevelDataRequest() = default;
    explicit TruckUpgradeTireLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeTireLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeTireLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
