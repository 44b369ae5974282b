#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct DailyLoginClaimDataTruckResponse;
struct JovTimeData;

// The daily-login prize granted.
struct DailyLoginClaimDataResponse : AzureResponse {
    DailyLoginClaimDataResponse();

    Text ItemId = "";
    int dailyLoginCount = 0;  // days claimed afterwards
    Shared<JovTimeData> lastClaimedTime;
    // a truck won, if the prize is a truck
    Shared<Models::DailyLoginClaimDataTruckResponse> DailyLoginClaimDataTruckResponse;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("ItemId", &DailyLoginClaimDataResponse::ItemId),
                          JsonKey("dailyLoginCount", &DailyLoginClaimDataResponse::dailyLoginCount),
                          JsonKey("lastClaimedTime", &DailyLoginClaimDataResponse::lastClaimedTime),
                          JsonKey("DailyLoginClaimDataTruckResponse",
                                  &DailyLoginClaimDataResponse::DailyLoginClaimDataTruckResponse));
    }
};
MODELS_JSON_RECORD(DailyLoginClaimDataResponse);

}  // namespace MAVO3::Server::Domain::Models
