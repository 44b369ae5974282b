/*
 * Holds the game day's length and its sun times, all zero until set.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Title data "TimeData".
struct ContentTimeData {
    // With 48, a game hour lasts 2 real minutes; the initial 0 cannot serve as a divisor.
    float DayLengthInMinutes = 0.0f;  // real minutes per game day
    float SunsetTime = 0.0f;
    float SunriseTime = 0.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DayLengthInMinutes", &ContentTimeData::DayLengthInMinutes),
                          JsonKey("SunsetTime", &ContentTimeData::SunsetTime),
                          JsonKey("SunriseTime", &ContentTimeData::SunriseTime));
    }
};
MODELS_JSON_RECORD(ContentTimeData);

}  // namespace MAVO3::Server::Domain::Models
