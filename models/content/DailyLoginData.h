/*
 * Gives a login day's number and its prizes, split into currency amounts and other prizes, each
 * under its own JSON key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct DailyLoginPrize;
struct JovCurrency;

// One day of a daily-login campaign.
struct DailyLoginData {
    int DayCount = 0;
    // Either list can be filled without the other, so a reader that grants the day goes through
    // both.
    List<Shared<JovCurrency>> prizeCurrencyList{Empty};
    List<Shared<DailyLoginPrize>> prizeList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DayCount", &DailyLoginData::DayCount),
                          JsonKey("prizeCurrencyList", &DailyLoginData::prizeCurrencyList),
                          JsonKey("prizeList", &DailyLoginData::prizeList));
    }
};
MODELS_JSON_RECORD(DailyLoginData);

}  // namespace MAVO3::Server::Domain::Models
