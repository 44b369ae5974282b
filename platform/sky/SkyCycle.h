#pragma once

namespace platform::sky {

// The sky's date and time of day: the hour with its fraction (13.5 is 13:30) on a Gregorian date.
struct SkyCycle {
    float Hour = 12;
    int Day = 1;
    int Month = 1;
    int Year = 2000;

    bool operator==(const SkyCycle&) const = default;
};

}  // namespace platform::sky
