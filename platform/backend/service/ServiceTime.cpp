#include "platform/backend/service/ServiceTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform::backend::service {

std::string IsoUtc(std::int64_t ms) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(ms)};
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{moment - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()), static_cast<long long>(time.subseconds().count()));
    return text;
}

// UTC milliseconds of a calendar record {Hour, Day, Month, Year}, converted as the client converts it: from
// 0001-01-01 add Year - 1 years, Month - 1 months, Day - 1 days and Hour hours, skipping fields that are 0 or
// less, with carries (Month 13 is January of the next year, Hour 24 the next midnight). Moments past the
// calendar's end are held there.
std::int64_t JovTimeMs(const Json& time) {
    using namespace std::chrono;
    auto field = [&](const char* key) -> const Json* {
        if (!time.is_object()) return nullptr;
        const auto it = time.find(key);
        return it != time.end() && it->is_number() ? &*it : nullptr;
    };
    auto whole = [&](const char* key) -> std::int64_t {
        const Json* value = field(key);
        if (value == nullptr) return 0;
        const double number = value->get<double>();
        return static_cast<std::int64_t>(std::clamp(number, -2147483648.0, 2147483647.0));
    };
    auto msOf = [](sys_days day) { return duration_cast<milliseconds>(day.time_since_epoch()).count(); };
    const std::int64_t first = msOf(sys_days(year(1) / January / 1));
    const std::int64_t latest = msOf(sys_days(year(9999) / December / 31) + days(1)) - 1;

    std::int64_t months = 0;
    if (const std::int64_t y = whole("Year"); y > 0) months += (y - 1) * 12;
    if (const std::int64_t m = whole("Month"); m > 0) months += m - 1;
    const std::int64_t yearNumber = 1 + months / 12;
    if (yearNumber > 9999) return latest;
    std::int64_t result =
        msOf(sys_days(year(static_cast<int>(yearNumber)) / month(static_cast<unsigned>(months % 12 + 1)) / 1));
    if (const std::int64_t d = whole("Day"); d > 0) result += (d - 1) * 86400000;
    if (result > latest) return latest;
    // The hour is a single-precision field.
    const Json* hourField = field("Hour");
    const float hour = hourField ? static_cast<float>(hourField->get<double>()) : 0.0f;
    if (hour > 0) {
        const double millis = static_cast<double>(hour) * 3600000.0;
        if (millis > static_cast<double>(latest - first)) return latest;
        result += static_cast<std::int64_t>(std::llround(millis));
    }
    return std::min(result, latest);
}

bool IsZeroJovTime(const Json& time) {
    if (!time.is_object()) return true;
    for (const char* key : {"Hour", "Day", "Month", "Year"}) {
        const auto it = time.find(key);
        if (it != time.end() && it->is_number() && it->get<double>() != 0) return false;
    }
    return true;
}

// A calendar record of a UTC moment, filled as the client's SetDateTime fills it (the hour in single
// precision, added in this order).
Json JovTimeOf(std::int64_t ms) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(ms)};
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> time(moment - day);
    float hour = static_cast<float>(time.hours().count()) + static_cast<float>(time.minutes().count()) / 60.0f;
    hour = hour + static_cast<float>(time.seconds().count()) / 3600.0f;
    hour = hour + static_cast<float>(time.subseconds().count()) / 3600000.0f;
    return {{"Hour", static_cast<double>(hour)},
            {"Day", static_cast<int>(static_cast<unsigned>(date.day()))},
            {"Month", static_cast<int>(static_cast<unsigned>(date.month()))},
            {"Year", static_cast<int>(date.year())}};
}

Json ZeroJovTime() { return {{"Hour", 0.0}, {"Day", 0}, {"Month", 0}, {"Year", 0}}; }

}  // namespace platform::backend::service
