#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckDataResponse;

// A truck won as a VIP prize; no truck when truckItemId is empty.
struct VipFillDataTruckResponse {
    VipFillDataTruckResponse();

    Text truckName = "";  // display name of the truck won
    Text truckItemId = "";  // its catalogue id; empty when no truck was won
    Shared<TruckDataResponse> truckDataResponse;  // its data and parts

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("truckName", &VipFillDataTruckResponse::truckName),
                          JsonKey("truckItemId", &VipFillDataTruckResponse::truckItemId),
                          JsonKey("truckDataResponse", &VipFillDataTruckResponse::truckDataResponse));
    }
};
MODELS_JSON_RECORD(VipFillDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
