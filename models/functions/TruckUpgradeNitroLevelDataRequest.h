#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Raises the nitro level of a truck by one; the garage sells it as the fuel-tank upgrade.
struct TruckUpgradeNitroLevelDataRequest {
    TruckUpgradeNitroLevelDataRequest() = default;
    explicit TruckUpgradeNitroLevelDataRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckUpgradeNitroLevelDataRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckUpgradeNitroLevelDataRequest);

}  // namespace MAVO3::Server::Domain::Models
