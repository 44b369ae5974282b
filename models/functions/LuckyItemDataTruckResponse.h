#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckDataResponse;

// A truck won as a lucky-wheel prize; no truck when truckItemId is empty.
struct LuckyItemDataTruckResponse {
    LuckyItemDataTruckResponse();

    Text truckName = "";  // display name of the truck won
    Text truckItemId = "";  // its catalogue id; empty when no truck was won
    Shared<TruckDataResponse> truckDataResponse;  // its data and parts

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("truckName", &LuckyItemDataTruckResponse::truckName),
                          JsonKey("truckItemId", &LuckyItemDataTruckResponse::truckItemId),
                          JsonKey("truckDataResponse", &LuckyItemDataTruckResponse::truckDataResponse));
    }
};
MODELS_JSON_RECORD(LuckyItemDataTruckResponse);

}  // namespace MAVO3::Server::Domain::Models
