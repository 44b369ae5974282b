#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The drop tables the lucky wheel draws from.
struct LuckyDropTableListDataRequest {
    LuckyDropTableListDataRequest() = default;
    explicit LuckyDropTableListDataRequest(List<Text> tableIdList);

    List<Text> TableIdList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TableIdList", &LuckyDropTableListDataRequest::TableIdList));
    }
};
MODELS_JSON_RECORD(LuckyDropTableListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
