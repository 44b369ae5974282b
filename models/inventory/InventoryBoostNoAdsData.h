#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned item; it has no fields.
struct InventoryBoostNoAdsData {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(InventoryBoostNoAdsData);

}  // namespace MAVO3::Server::Domain::Models
