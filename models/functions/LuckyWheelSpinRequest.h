#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A spin ticket just bought.
struct LuckyWheelSpinRequest {
    LuckyWheelSpinRequest() = default;
    LuckyWheelSpinRequest(Text itemInstanceId, Text itemId);

    Text ItemInstanceId = "";
    Text ItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &LuckyWheelSpinRequest::ItemInstanceId),
                          JsonKey("ItemId", &LuckyWheelSpinRequest::ItemId));
    }
};
MODELS_JSON_RECORD(LuckyWheelSpinRequest);

}  // namespace MAVO3::Server::Domain::Models
