#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace platform::store {

// The Google Play options of a configuration.
struct GooglePlayConfiguration {
    // A purchase whose payment is still to be made (cash at a shop, say): it completes later.
    std::function<void(const Product&)> deferredPurchaseListener;
    // The store could not fetch its product details; the argument is its response code.
    std::function<void(int)> queryProductDetailsFailedListener;

    void SetDeferredPurchaseListener(std::function<void(const Product&)> listener) {
        deferredPurchaseListener = std::move(listener);
    }
    void SetQueryProductDetailsFailedListener(std::function<void(int)> listener) {
        queryProductDetailsFailedListener = std::move(listener);
    }
};

// The standard purchasing module, bound to one store.
struct StandardPurchasingModule {
    AppStore store = AppStore::GooglePlay;
};

// What the game hands to Initialize: the module, its products in the order added, the Google Play options.
class StoreConfiguration {
public:
    explicit StoreConfiguration(StandardPurchasingModule module = {}) : module_(module) {}

    // An id added again keeps its first registration, as the store lists each product once.
    StoreConfiguration& AddProduct(const std::string& id, ProductType type);

    const StandardPurchasingModule& module() const { return module_; }
    const std::vector<ProductDefinition>& products() const { return products_; }
    GooglePlayConfiguration& GooglePlay() { return googlePlay_; }
    const GooglePlayConfiguration& GooglePlay() const { return googlePlay_; }

private:
    StandardPurchasingModule module_;
    std::vector<ProductDefinition> products_;
    GooglePlayConfiguration googlePlay_;
};

}  // namespace platform::store
