#pragma once

#include <nlohmann/json.hpp>

namespace platform::backend::service {

// Ordered, so key order survives (price tables, bundled currencies, custom data).
using Json = nlohmann::ordered_json;

}  // namespace platform::backend::service
