#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One backend drop table as the drop-table cloud function returns it.
struct EconomyDropTable {
    Text TableId = "";
    List<Text> ItemIdList{Empty};
    Text bigRewardItemId = "";  // small b, unlike EconomyLuckyData.BigRewardItemId

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TableId", &EconomyDropTable::TableId),
                          JsonKey("ItemIdList", &EconomyDropTable::ItemIdList),
                          JsonKey("bigRewardItemId", &EconomyDropTable::bigRewardItemId));
    }
};
MODELS_JSON_RECORD(EconomyDropTable);

}  // namespace MAVO3::Server::Domain::Models
