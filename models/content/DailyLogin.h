#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct DailyLoginData;
struct JovTimeData;

// One daily-login campaign; open while the current UTC time lies between its start and end.
struct DailyLogin {
    DailyLogin();

    Text dailyLoginId = "";
    Shared<JovTimeData> startTime;
    Shared<JovTimeData> endTime;
    List<Shared<DailyLoginData>> dailyLoginDataList{Empty};  // one entry per day, in day order

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("dailyLoginId", &DailyLogin::dailyLoginId),
                          JsonKey("startTime", &DailyLogin::startTime),
                          JsonKey("endTime", &DailyLogin::endTime),
                          JsonKey("dailyLoginDataList", &DailyLogin::dailyLoginDataList));
    }
};
MODELS_JSON_RECORD(DailyLogin);

}  // namespace MAVO3::Server::Domain::Models
