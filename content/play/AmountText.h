#pragma once

#include <string>

namespace content::play {

// An amount as the runner prints it: thousands grouped with commas.
inline std::string AmountText(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (value < 0 ? "-" : "") + digits;
}

}  // namespace content::play
