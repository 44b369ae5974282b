#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckDataResponse;

// The answer of the truck set-up: a truck the backend added, if any.
struct TruckDataControlResponse : AzureResponse {
    TruckDataControlResponse();

    Text truckName = "";  // display name of the truck won
    Text truckItemId = "";  // its catalogue id; empty when no truck was won
    Shared<TruckDataResponse> truckDataResponse;  // its data and parts

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("truckName", &TruckDataControlResponse::truckName),
                          JsonKey("truckItemId", &TruckDataControlResponse::truckItemId),
                          JsonKey("truckDataResponse", &TruckDataControlResponse::truckDataResponse));
    }
};
MODELS_JSON_RECORD(TruckDataControlResponse);

}  // namespace MAVO3::Server::Domain::Models
