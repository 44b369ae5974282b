#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One draw from a drop table.
struct GrantLuckyItemDataRequest {
    GrantLuckyItemDataRequest() = default;
    explicit GrantLuckyItemDataRequest(Text tableId);

    Text TableId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TableId", &GrantLuckyItemDataRequest::TableId));
    }
};
MODELS_JSON_RECORD(GrantLuckyItemDataRequest);

}  // namespace MAVO3::Server::Domain::Models
