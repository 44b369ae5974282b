#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct LuckyItemDataTruckResponse;

// The prize of a draw.
struct GrantLuckyItemDataResponse : AzureResponse {
    GrantLuckyItemDataResponse();

    Text grantItemId = "";  // catalogue id of the prize
    Shared<Models::LuckyItemDataTruckResponse> LuckyItemDataTruckResponse;  // the truck won, if the prize is a truck

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("grantItemId", &GrantLuckyItemDataResponse::grantItemId),
                          JsonKey("LuckyItemDataTruckResponse",
                                  &GrantLuckyItemDataResponse::LuckyItemDataTruckResponse));
    }
};
MODELS_JSON_RECORD(GrantLuckyItemDataResponse);

}  // namespace MAVO3::Server::Domain::Models
