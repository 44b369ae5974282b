/*
 * Renders a price held in hundredths as text with integer arithmetic alone, so nothing is rounded.
 */
#include "platform/store/Decimal.h"

#include <cstdlib>

namespace platform::store {

std::string Decimal::ToString() const {
    const bool negative = hundredths_ < 0;
    // Through the unsigned type, so the smallest value has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths_)
                                             : static_cast<std::uint64_t>(hundredths_);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    if (cents != 0) {
        // The tens digit is written even when it is 0: 405 gives "4.05", 450 gives "4.5", and 1000
        // skips this block and gives "10".
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

}  // namespace platform::store
