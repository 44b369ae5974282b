/*
 * Answers a pro pack request with the AzureResponse fields and nothing of its own.
 */
#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Balances only.
struct ProPackDefaultDataResponse : AzureResponse {
    static constexpr auto JsonFields() {
        // The base entry is the whole schema.
        return JsonSchema(JsonBase<AzureResponse>());
    }
};
MODELS_JSON_RECORD(ProPackDefaultDataResponse);

}  // namespace MAVO3::Server::Domain::Models
