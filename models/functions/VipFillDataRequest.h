#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Fills the current VIP level up to a step.
struct VipFillDataRequest {
    VipFillDataRequest() = default;
    explicit VipFillDataRequest(int increaseRate);

    int IncreaseRate = 0;  // fill step out of ten

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("IncreaseRate", &VipFillDataRequest::IncreaseRate));
    }
};
MODELS_JSON_RECORD(VipFillDataRequest);

}  // namespace MAVO3::Server::Domain::Models
