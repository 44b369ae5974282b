#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The spins left on a ticket.
struct LuckyWheelSpinResponse : AzureResponse {
    int RemainingCount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("RemainingCount", &LuckyWheelSpinResponse::RemainingCount));
    }
};
MODELS_JSON_RECORD(LuckyWheelSpinResponse);

}  // namespace MAVO3::Server::Domain::Models
