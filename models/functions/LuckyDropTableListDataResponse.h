#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyDropTable;

// The drop tables asked for.
struct LuckyDropTableListDataResponse : AzureResponse {
    List<Shared<EconomyDropTable>> DropTableList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("DropTableList", &LuckyDropTableListDataResponse::DropTableList));
    }
};
MODELS_JSON_RECORD(LuckyDropTableListDataResponse);

}  // namespace MAVO3::Server::Domain::Models
