#include "backend/LocalTime.h"

#include <ctime>

namespace Jov {

std::chrono::sys_time<std::chrono::milliseconds> ToLocalTime(std::chrono::sys_time<std::chrono::milliseconds> utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // A moment the C library cannot place in the zone is left as it is.
    if (localtime_r(&seconds, &local) == nullptr) return utc;
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Jov
