#pragma once

#include <chrono>

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A calendar date and hour without a time zone; all zero stands for no date. Whoever writes one and whoever reads
// it must agree on the zone (the backend writes UTC).
struct JovTimeData {
    // A moment in milliseconds, read as UTC.
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // From 0001-01-01 00:00 add Year - 1 years, Month - 1 months, Day - 1 days and Hour hours (rounded to whole
    // milliseconds), skipping any field that is 0 or less; overflowing fields carry (Month 13 is January of
    // the next year). Values from the backend are outside input, so a result past 9999-12-31 23:59:59.999 is
    // held there rather than leaving the calendar.
    DateTime ToDateTime() const;
    // Stores the date's calendar fields and its time of day as a fractional hour, in single precision.
    void SetDateTime(DateTime date);

    float Hour = 0.0f;  // hour of the day with its fraction: 13.5 is 13:30
    int Day = 0;  // 1 to 31
    int Month = 0;  // 1 to 12
    int Year = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Hour", &JovTimeData::Hour),
                          JsonKey("Day", &JovTimeData::Day),
                          JsonKey("Month", &JovTimeData::Month),
                          JsonKey("Year", &JovTimeData::Year));
    }
};
MODELS_JSON_RECORD(JovTimeData);

}  // namespace MAVO3::Server::Domain::Models
