#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Changes the uses left on a consumable owned item.
struct ModifyItemUsageDataRequest {
    ModifyItemUsageDataRequest() = default;
    ModifyItemUsageDataRequest(Text itemInstanceId, int usageAmount);

    Text ItemInstanceId = "";
    int UsageAmount = 0;  // signed; -1 uses one

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &ModifyItemUsageDataRequest::ItemInstanceId),
                          JsonKey("UsageAmount", &ModifyItemUsageDataRequest::UsageAmount));
    }
};
MODELS_JSON_RECORD(ModifyItemUsageDataRequest);

}  // namespace MAVO3::Server::Domain::Models
