#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Jov {

// The purchase data of a store receipt, as the store signed it.
struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;  // milliseconds since 1970-01-01 UTC
    int purchaseState = 0;
    std::string purchaseToken;

    // Reads the fields by name; a field that is missing, of another type or out of range keeps its default.
    // Text that is not a JSON object gives nothing.
    static std::optional<JsonData> FromJson(std::string_view text);
};

}  // namespace Jov
