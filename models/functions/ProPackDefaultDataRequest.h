/*
 * Names a bought pro pack by two ids and lists them for JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A pro pack just bought.
struct ProPackDefaultDataRequest {
    // Leaves both ids as empty text, so a request can be made first and filled later.
    ProPackDefaultDataRequest() = default;
    ProPackDefaultDataRequest(Text itemInstanceId, Text itemId);

    Text ItemInstanceId = "";
    Text ItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &ProPackDefaultDataRequest::ItemInstanceId),
                          JsonKey("ItemId", &ProPackDefaultDataRequest::ItemId));
    }
};
MODELS_JSON_RECORD(ProPackDefaultDataRequest);

}  // namespace MAVO3::Server::Domain::Models
