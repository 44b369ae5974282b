// Calendar arithmetic of JovTimeData.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "models/values/JovTimeData.h"

namespace {

using namespace MAVO3::Server::Domain::Models;
using namespace std::chrono;

JovTimeData Make(float hour, int day, int month, int year) {
    JovTimeData data;
    data.Hour = hour;
    data.Day = day;
    data.Month = month;
    data.Year = year;
    return data;
}

JovTimeData::DateTime At(int year, unsigned month, unsigned day, int hours = 0, int minutes = 0, int seconds = 0,
                         int millis = 0) {
    return JovTimeData::DateTime(sys_days(std::chrono::year(year) / month / day)) + std::chrono::hours(hours) +
           std::chrono::minutes(minutes) + std::chrono::seconds(seconds) + milliseconds(millis);
}

struct ToDateCase {
    JovTimeData data;
    JovTimeData::DateTime expected;
};

TEST(JovTimeData, ToDateTimeCarriesAcrossMonthsYearsAndDays) {
    const JovTimeData::DateTime latest = At(9999, 12, 31, 23, 59, 59, 999);
    const ToDateCase cases[] = {
        {Make(0, 0, 0, 0), At(1, 1, 1)},
        {Make(13.5f, 2, 3, 2024), At(2024, 3, 2, 13, 30)},
        {Make(0, 1, 13, 2023), At(2024, 1, 1)},        // month 13 is January of the next year
        {Make(0, 1, 25, 2023), At(2025, 1, 1)},
        {Make(0, 32, 1, 2024), At(2024, 2, 1)},        // day 32 of January is 1 February
        {Make(0, 30, 2, 2024), At(2024, 3, 1)},        // leap year
        {Make(0, 29, 2, 2023), At(2023, 3, 1)},
        {Make(25, 1, 1, 2024), At(2024, 1, 2, 1)},     // hour 25 is 01:00 of the next day
        {Make(24, 31, 12, 2023), At(2024, 1, 1)},      // across the year end
        {Make(-3, -1, -5, -2024), At(1, 1, 1)},        // negative fields are skipped
        {Make(0, 1, 12, 9999), At(9999, 12, 1)},
        // Past the calendar's end, held at its last moment.
        {Make(0, 1, 1, 10000), latest},
        {Make(0, 32, 12, 9999), latest},
        {Make(24, 31, 12, 9999), latest},
        {Make(0, 1, 1, std::numeric_limits<int>::max()), latest},
        {Make(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
         latest},
        {Make(std::numeric_limits<float>::max(), 1, 1, 2024), latest},
        {Make(std::numeric_limits<float>::infinity(), 1, 1, 2024), latest},
    };
    for (const ToDateCase& c : cases) {
        EXPECT_EQ(c.data.ToDateTime(), c.expected)
            << c.data.Year << "-" << c.data.Month << "-" << c.data.Day << " " << c.data.Hour;
    }
}

TEST(JovTimeData, SetDateTimeStoresTheCalendarFieldsAndAFractionalHour) {
    JovTimeData data;
    data.SetDateTime(At(2024, 3, 2, 13, 30));
    EXPECT_EQ(data.Year, 2024);
    EXPECT_EQ(data.Month, 3);
    EXPECT_EQ(data.Day, 2);
    EXPECT_EQ(data.Hour, 13.5f);
    EXPECT_EQ(data.ToDateTime(), At(2024, 3, 2, 13, 30));

    data.SetDateTime(At(2024, 2, 29, 6, 15));
    EXPECT_EQ(data.Hour, 6.25f);
    EXPECT_EQ(data.ToDateTime(), At(2024, 2, 29, 6, 15));

    // Single precision cannot hold the last millisecond of a day; the hour stays below 24 and the date on the day.
    data.SetDateTime(At(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_LT(data.Hour, 24.0f);
    EXPECT_EQ(data.Day, 31);
    const auto back = data.ToDateTime();
    EXPECT_EQ(floor<days>(back), floor<days>(At(2023, 12, 31)));
    EXPECT_LT(At(2023, 12, 31, 23, 59, 59, 999) - back, milliseconds(10));
}

}  // namespace
