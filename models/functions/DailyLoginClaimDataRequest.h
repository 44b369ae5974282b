#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Claims the day's daily-login prize.
struct DailyLoginClaimDataRequest {
    DailyLoginClaimDataRequest() = default;
    explicit DailyLoginClaimDataRequest(Text itemId);

    Text ItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &DailyLoginClaimDataRequest::ItemId));
    }
};
MODELS_JSON_RECORD(DailyLoginClaimDataRequest);

}  // namespace MAVO3::Server::Domain::Models
