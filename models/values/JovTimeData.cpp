#include "models/values/JovTimeData.h"

#include <cmath>
#include <cstdint>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

namespace {

using std::chrono::days;
using std::chrono::milliseconds;

constexpr std::int64_t kFirstYear = 1;
constexpr std::int64_t kLastYear = 9999;

}  // namespace

JovTimeData::DateTime JovTimeData::ToDateTime() const {
    using namespace std::chrono;
    const DateTime latest = DateTime(sys_days(year(kLastYear) / December / 31) + days(1)) - milliseconds(1);

    // Years and months carry into each other, so count months from the start of year 1.
    std::int64_t months = 0;
    if (Year > 0) months += (static_cast<std::int64_t>(Year) - 1) * 12;
    if (Month > 0) months += static_cast<std::int64_t>(Month) - 1;
    const std::int64_t yearNumber = kFirstYear + months / 12;
    if (yearNumber > kLastYear) return latest;
    const auto monthNumber = static_cast<unsigned>(months % 12 + 1);
    DateTime result(sys_days(year(static_cast<int>(yearNumber)) / month(monthNumber) / 1));

    if (Day > 0) result += days(static_cast<std::int64_t>(Day) - 1);
    if (result > latest) return latest;

    if (Hour > 0) {
        const double millis = static_cast<double>(Hour) * 3'600'000.0;
        // Beyond the calendar's whole span the sum cannot be in range; checking first keeps the
        // conversion to an integer defined.
        const double span = static_cast<double>((latest - DateTime(sys_days(year(1) / January / 1))).count());
        if (millis > span) return latest;
        result += milliseconds(static_cast<std::int64_t>(std::round(millis)));
        if (result > latest) return latest;
    }
    return result;
}

void JovTimeData::SetDateTime(DateTime date) {
    using namespace std::chrono;
    const sys_days day = floor<days>(date);
    const year_month_day calendar(day);
    const hh_mm_ss<milliseconds> time(date - day);
    Year = static_cast<int>(calendar.year());
    Month = static_cast<int>(static_cast<unsigned>(calendar.month()));
    Day = static_cast<int>(static_cast<unsigned>(calendar.day()));
    // Single precision, in this order, as the backend computes it.
    float hour = static_cast<float>(time.hours().count()) + static_cast<float>(time.minutes().count()) / 60.0f;
    hour = hour + static_cast<float>(time.seconds().count()) / 3600.0f;
    hour = hour + static_cast<float>(time.subseconds().count()) / 3'600'000.0f;
    Hour = hour;
}

MODELS_JSON_CODEC(JovTimeData);

}  // namespace MAVO3::Server::Domain::Models
