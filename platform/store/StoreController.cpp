/*
 * Forwards the game's calls to StorePurchasing, which does the work and holds the products. The
 * controller and the extensions keep only a reference to it, so neither may be used after the
 * store is gone.
 */
#include "platform/store/StoreController.h"

#include "platform/store/IStoreListener.h"
#include "platform/store/StorePurchasing.h"

namespace platform::store {

const std::vector<std::shared_ptr<Product>>& StoreController::products() const { return store_.Products(); }

std::shared_ptr<Product> StoreController::WithID(const std::string& id) const { return store_.FindProduct(id); }

void StoreController::Buy(const Product& product) { store_.Buy(product); }

void StoreController::ConfirmPending(const Product& product) { store_.ConfirmPending(product); }

std::string StoreController::ToString() const {
    return "StoreController(GooglePlay, " + std::to_string(store_.Products().size()) + " products)";
}

void StoreExtensions::RestoreTransactions(std::function<void(bool)> callback) {
    store_.RestoreTransactions(std::move(callback));
}

// An event without a product still gives a text instead of dereferencing null.
std::string PurchaseEventArgs::ToString() const { return purchasedProduct ? purchasedProduct->ToString() : "Product()"; }

}  // namespace platform::store
