/*
 * Carries the daily-login campaigns together with the id of the one in force.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct DailyLogin;

// Title data "DailyLogin".
struct ContentDailyLogin {
    // Held apart from the list; nothing in this struct ensures that a campaign with this id is in
    // it.
    Text activeDailyLoginId = "";  // the campaign in force
    List<Shared<DailyLogin>> dailyLoginList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("activeDailyLoginId", &ContentDailyLogin::activeDailyLoginId),
                          JsonKey("dailyLoginList", &ContentDailyLogin::dailyLoginList));
    }
};
MODELS_JSON_RECORD(ContentDailyLogin);

}  // namespace MAVO3::Server::Domain::Models
