#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The drop table of a lucky-wheel draw.
struct EconomyLuckyData {
    Text TableId = "";
    Text BigRewardItemId = "";  // the wheel's big prize

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TableId", &EconomyLuckyData::TableId),
                          JsonKey("BigRewardItemId", &EconomyLuckyData::BigRewardItemId));
    }
};
MODELS_JSON_RECORD(EconomyLuckyData);

}  // namespace MAVO3::Server::Domain::Models
