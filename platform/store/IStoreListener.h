#pragma once

#include <memory>
#include <string>

#include "platform/store/Product.h"
#include "platform/store/StoreTypes.h"

namespace platform::store {

class StoreController;
class StoreExtensions;

struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;

    // The product's text form: its id and transaction id, never the receipt.
    std::string ToString() const;
};

// What the game implements to hear from the store. Every call arrives on the main thread, at the
// asynchronous-continuation stage of a later frame than the request. A listener that is an engine object
// is no longer called once it is destroyed.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform::store
