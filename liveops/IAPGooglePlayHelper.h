#pragma once

#include <cstdint>

#include "platform/store/Decimal.h"

namespace platform::store {
struct PurchaseEventArgs;
}

namespace Jov {

// Hands the receipt of a completed store purchase to the backend client, which has the backend check it.
class IAPGooglePlayHelper {
public:
    // False when the receipt does not read: nothing is handed over, and the caller ends the purchase.
    bool ValidateGooglePlayPurchase(const platform::store::PurchaseEventArgs& args);

    // The price in hundredths as the backend takes it: 4.99 gives 499. A price beyond the 32-bit range is
    // clamped to it, a negative one to 0.
    static std::uint32_t PriceTimes100(platform::store::Decimal price);
};

}  // namespace Jov
