/*
 * Pairs the uses left on an item with the fields of AzureResponse and lists both for JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The uses left on the item afterwards.
struct ModifyItemUsageDataResponse : AzureResponse {
    int RemainingUsage = 0;

    static constexpr auto JsonFields() {
        // The base entry brings in the AzureResponse fields; without it only RemainingUsage would
        // be listed.
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("RemainingUsage", &ModifyItemUsageDataResponse::RemainingUsage));
    }
};
MODELS_JSON_RECORD(ModifyItemUsageDataResponse);

}  // namespace MAVO3::Server::Domain::Models
