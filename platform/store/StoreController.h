#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace platform::store {

class StorePurchasing;

// What the store hands over at initialisation to list products and start purchases.
class StoreController {
public:
    explicit StoreController(StorePurchasing& store) : store_(store) {}

    // Every registered product, in registration order.
    const std::vector<std::shared_ptr<Product>>& products() const;
    // The product with that id; empty when none is registered under it.
    std::shared_ptr<Product> WithID(const std::string& id) const;

    // Starts a purchase; the answer comes later through the listener.
    void Buy(const Product& product);
    // Closes a transaction the listener answered Pending for.
    void ConfirmPending(const Product& product);

    std::string ToString() const;

private:
    StorePurchasing& store_;
};

// The other platforms' extras. Only the other store platform's restore is reachable, and on this platform
// it has nothing to restore.
class StoreExtensions {
public:
    explicit StoreExtensions(StorePurchasing& store) : store_(store) {}

    // Answers false in a later frame: Google Play restores owned products at initialisation by itself.
    void RestoreTransactions(std::function<void(bool)> callback);

    std::string ToString() const { return "StoreExtensions(GooglePlay)"; }

private:
    StorePurchasing& store_;
};

}  // namespace platform::store
