#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

// "2026-01-31T08:15:02.250Z" for UTC milliseconds since the epoch.
std::string IsoUtc(std::int64_t ms);

// The game's calendar record {Hour, Day, Month, Year} (all zero: no date), always UTC here.
std::int64_t JovTimeMs(const Json& time);
bool IsZeroJovTime(const Json& time);
Json JovTimeOf(std::int64_t ms);
Json ZeroJovTime();

}  // namespace platform::backend::service
