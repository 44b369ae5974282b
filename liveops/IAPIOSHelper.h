#pragma once

namespace platform::store {
struct PurchaseEventArgs;
}

namespace Jov {

// The other store platform's receipt hand-off, kept for that platform's build: the store here is Google
// Play's, so nothing makes one. The price goes over in hundredths, as the Google Play hand-off sends it.
class IAPIOSHelper {
public:
    // False when the receipt does not read as the store's wrapper: nothing is handed over.
    bool ValidateIOSReceipt(const platform::store::PurchaseEventArgs& args);
};

}  // namespace Jov
