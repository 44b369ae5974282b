#pragma once

#include <cstdint>
#include <string>

namespace platform::backend::service {

// "2026-01-31T08:15:02.250Z" for UTC milliseconds since the epoch.
std::string IsoUtc(std::int64_t ms);

}  // namespace platform::backend::service
