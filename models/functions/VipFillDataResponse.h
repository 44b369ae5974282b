#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct VipFillDataTruckResponse;

// The VIP state after a fill.
struct VipFillDataResponse : AzureResponse {
    VipFillDataResponse();

    int VipLevel = 0;
    int RechargeableCurrency = 0;  // fill steps now filled
    Shared<VipFillDataTruckResponse> vipFillDataTruckResponse;  // a truck won with the level

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("VipLevel", &VipFillDataResponse::VipLevel),
                          JsonKey("RechargeableCurrency", &VipFillDataResponse::RechargeableCurrency),
                          JsonKey("vipFillDataTruckResponse", &VipFillDataResponse::vipFillDataTruckResponse));
    }
};
MODELS_JSON_RECORD(VipFillDataResponse);

}  // namespace MAVO3::Server::Domain::Models
