#pragma once

#include "models/Nullable.h"
#include "models/content/DailyLoginPrizeType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A prize of a daily-login day other than currency.
struct DailyLoginPrize {
    Models::DailyLoginPrizeType DailyLoginPrizeType = Models::DailyLoginPrizeType::None;
    Text ItemId;  // catalogue id, for a truck

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DailyLoginPrizeType", &DailyLoginPrize::DailyLoginPrizeType),
                          JsonKey("ItemId", &DailyLoginPrize::ItemId));
    }
};
MODELS_JSON_RECORD(DailyLoginPrize);

}  // namespace MAVO3::Server::Domain::Models
