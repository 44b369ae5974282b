#pragma once

#include <chrono>

namespace Jov {

// The device's wall-clock reading of a moment, in its own time zone with daylight saving, expressed as a
// zone-free calendar time (the same type as a UTC moment, to be read field by field).
std::chrono::sys_time<std::chrono::milliseconds> ToLocalTime(std::chrono::sys_time<std::chrono::milliseconds> utc);

}  // namespace Jov
