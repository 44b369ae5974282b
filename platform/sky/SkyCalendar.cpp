/*
 * Converts between calendar dates and day numbers through std::chrono, which supplies the leap
 * years and month lengths. DayNumber checks nothing, so IsValid has to come first, while
 * FromDayNumber checks its own result.
 */
#include "platform/sky/SkyCalendar.h"

#include <chrono>

namespace platform::sky {

namespace {
std::chrono::year_month_day ToYmd(const SkyDate& date) {
    return std::chrono::year{date.Year} / std::chrono::month{static_cast<unsigned>(date.Month)} /
           std::chrono::day{static_cast<unsigned>(date.Day)};
}
}  // namespace

bool SkyCalendar::IsValid(const SkyDate& date) {
    if (date.Year < kFirstYear || date.Year > kLastYear) return false;
    // Month and day are bounded before ToYmd casts them to unsigned; ok() then refuses days the
    // month lacks, such as 29 February 2023.
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31) return false;
    return ToYmd(date).ok();
}

std::int64_t SkyCalendar::DayNumber(const SkyDate& date) {
    return std::chrono::sys_days{ToYmd(date)}.time_since_epoch().count();
}

bool SkyCalendar::FromDayNumber(std::int64_t dayNumber, SkyDate& date) {
    // Outside this span the chrono day count itself could overflow; the year check below is the real limit.
    constexpr std::int64_t kSpan = 4'000'000;
    if (dayNumber < -kSpan || dayNumber > kSpan) return false;
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    const int year = static_cast<int>(ymd.year());
    if (year < kFirstYear || year > kLastYear) return false;
    // Written only after the checks, so a refused day number leaves the caller's date as it was.
    date = {static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(static_cast<unsigned>(ymd.month())),
            year};
    return true;
}

}  // namespace platform::sky
