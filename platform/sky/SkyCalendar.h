#pragma once

#include <cstdint>

namespace platform::sky {

struct SkyDate {
    int Day = 1;
    int Month = 1;
    int Year = 2000;
    bool operator==(const SkyDate&) const = default;
};

// Gregorian day arithmetic for the sky clock. Dates count from year 1 to year 9999: beyond that a clock has
// been fed nonsense, and callers refuse it rather than wrap.
class SkyCalendar {
public:
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    static bool IsValid(const SkyDate& date);
    // Days since 1 January 1970 (negative before it). The date must be valid.
    static std::int64_t DayNumber(const SkyDate& date);
    // The date of a day number; false when it falls outside the years above.
    static bool FromDayNumber(std::int64_t dayNumber, SkyDate& date);
};

}  // namespace platform::sky
