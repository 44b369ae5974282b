#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the turbo level of a truck by one.
struct TruckUpgradeTurboLevelDataRequest {
    TruckUpgradeTurboLevelDataRequest() = default;
    explicit TruckUpgradeTurboLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeTurboLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeTurboLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
