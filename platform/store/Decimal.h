#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform::store {

// A price as the store quotes it: an exact decimal with two fraction digits. Kept exact so that the price
// in hundredths the game sends with a receipt is 499 for 4.99, which a binary floating-point value would
// truncate to 498.
class Decimal {
public:
    constexpr Decimal() = default;
    static constexpr Decimal FromHundredths(std::int64_t hundredths) { return Decimal(hundredths); }

    constexpr std::int64_t Hundredths() const { return hundredths_; }
    // The plain decimal text without trailing zeros, "." as the separator: "4.99", "4.5", "10".
    std::string ToString() const;

    constexpr auto operator<=>(const Decimal&) const = default;

private:
    constexpr explicit Decimal(std::int64_t hundredths) : hundredths_(hundredths) {}

    std::int64_t hundredths_ = 0;
};

}  // namespace platform::store
