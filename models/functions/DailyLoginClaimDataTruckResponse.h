#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckDataResponse;

// A truck won as a daily-login prize; no truck when truckItemId is empty.
struct DailyLoginClaimDataTruckResponse {
    DailyLoginClaimDataTruckResponse();

    Text truckName = "";  // display name of the truck won
    Text truckItemId = "";  // its catalogue id; empty when no truck was won
    Shared<TruckDataResponse> truckDataResponse;  // its data and parts

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("truckName", &DailyLoginClaimDataTruckResponse::truckName),
                          JsonKey("truckItemId", &DailyLoginClaimDataTruckResponse::truckItemId),
                          JsonKey("truckDataResponse", &DailyLoginClaimDataTruckResponse::truckDataResponse));
    }
};
MODELS_JSON_RECORD(DailyLoginClaimDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
