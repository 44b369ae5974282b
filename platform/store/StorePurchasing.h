#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/IStoreListener.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/StoreConfiguration.h"
#include "platform/store/StoreController.h"
#include "platform/store/TransactionFile.h"

namespace engine {
class Runtime;
struct LifeToken;
}  // namespace engine

namespace platform::store {

// A product as the store's console lists it: the price the player is charged and its title.
struct ProductListing {
    std::string id;
    Decimal price;
    std::string isoCurrencyCode = "EUR";
    std::string title;
};

// How the next initialisation ends (test control).
struct InitializeOutcome {
    enum class Kind { Success, Failure, Never };
    Kind kind = Kind::Success;
    InitializationFailureReason reason = InitializationFailureReason::Unavailable;
    std::optional<std::string> message;  // set: the two-argument failure

    static InitializeOutcome Succeed() { return {}; }
    static InitializeOutcome Fail(InitializationFailureReason why) { return {Kind::Failure, why, std::nullopt}; }
    static InitializeOutcome Fail(InitializationFailureReason why, std::string text) {
        return {Kind::Failure, why, std::move(text)};
    }
    static InitializeOutcome Never() { return {Kind::Never, {}, std::nullopt}; }
};

// How a purchase ends in the store's dialogue (test control, queued per Buy).
struct PurchaseOutcome {
    enum class Kind { Success, Failure, Deferred, MalformedReceipt };
    Kind kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

    static PurchaseOutcome Succeed() { return {}; }
    static PurchaseOutcome Fail(PurchaseFailureReason why) { return {Kind::Failure, why}; }
    static PurchaseOutcome Defer() { return {Kind::Deferred, {}}; }
    // Completes with a receipt whose payload is cut short, as a damaged hand-off would be.
    static PurchaseOutcome Malformed() { return {Kind::MalformedReceipt, {}}; }
};

enum class TransactionState { Pending, Deferred, Owned };

struct TransactionInfo {
    std::string productId;
    std::string transactionId;
    TransactionState state = TransactionState::Pending;
};

// The platform store (Google Play) as the game buys through it. One per engine runtime:
// engine::Runtime::Current().System<StorePurchasing>(). Every answer reaches the listener on the main thread
// at the asynchronous-continuation stage of a later frame, after the store's latency (real time on the
// runtime's clock). A completed purchase carries a unified receipt signed by the ReceiptSigner it was given;
// transactions the game has not confirmed, and owned non-consumables, are kept in the data folder's
// TransactionFile and survive a restart. Receipts, payloads, signatures and purchase tokens are never
// logged.
class StorePurchasing {
public:
    explicit StorePurchasing(engine::Runtime& runtime);
    StorePurchasing(const StorePurchasing&) = delete;
    StorePurchasing& operator=(const StorePurchasing&) = delete;

    // Answers later with exactly one of the listener's OnInitialized or OnInitializeFailed (or, scripted,
    // never). Purchases left pending in an earlier run are then handed to ProcessPurchase again.
    void Initialize(IStoreListener& listener, StoreConfiguration configuration);
    bool IsInitialized() const { return initialized_; }

    // The store console's products; a registered product without a listing stays unavailable.
    void SetProductListings(const std::vector<ProductListing>& listings);
    // Without a signer the store cannot write receipts: initialisation fails NotConfigured.
    void SetReceiptSigner(ReceiptSigner signer) { signer_.emplace(std::move(signer)); }

    // Reached through the StoreController and StoreExtensions handed over at initialisation.
    const std::vector<std::shared_ptr<Product>>& Products() const { return products_; }
    std::shared_ptr<Product> FindProduct(const std::string& id) const;
    void Buy(const Product& product);
    void ConfirmPending(const Product& product);
    void RestoreTransactions(std::function<void(bool)> callback);

    // Test controls.
    void SetPrice(const std::string& id, Decimal price, const std::string& isoCurrencyCode = "EUR",
                  const std::string& title = "");
    void SetInitializeOutcome(InitializeOutcome outcome) { initializeOutcome_ = std::move(outcome); }
    // Consumed one per Buy that reaches the dialogue; a purchase succeeds when none is queued.
    void QueuePurchaseOutcome(PurchaseOutcome outcome) { purchaseOutcomes_.push_back(outcome); }
    // The next successful initialisation also reports failed product details with this response code.
    void FailProductDetailsQuery(int responseCode) { productDetailsFailure_ = responseCode; }
    void SetLatency(double seconds) { latency_ = seconds; }
    // Pays a deferred purchase: it completes as a successful one. False when none is deferred for the id.
    bool CompleteDeferred(const std::string& productId);
    std::vector<TransactionInfo> Transactions() const;
    // As the app starting again: initialisation, products, listener and answers on their way are gone; the
    // transactions are read back from the data folder.
    void Restart();
    int InitializeCalls() const { return initializeCalls_; }
    int BuyCalls() const { return buyCalls_; }

private:
    void Later(std::function<void()> work);
    bool ListenerAlive() const;
    void FinishInitialize(const InitializeOutcome& outcome);
    void EndPurchase(const std::shared_ptr<Product>& product, const PurchaseOutcome& outcome);
    void FailPurchase(const Product& product, PurchaseFailureReason reason);
    void CompleteTransaction(const std::shared_ptr<Product>& product, bool malformed);
    // Hands an open transaction to the listener; its answer closes or keeps it.
    void Process(const std::shared_ptr<Product>& product);
    void KeepPending(const Product& product);
    void Close(Product& product);
    bool IsPending(const std::string& productId) const;
    bool IsOwned(const std::string& productId) const;
    void Save();

    engine::Runtime& runtime_;
    TransactionFile file_;
    StoreState state_;
    std::map<std::string, ProductListing> listings_;
    std::optional<ReceiptSigner> signer_;

    IStoreListener* listener_ = nullptr;
    std::weak_ptr<engine::LifeToken> listenerLife_;
    bool listenerIsObject_ = false;
    StoreConfiguration configuration_;
    StoreController controller_{*this};
    StoreExtensions extensions_{*this};
    std::vector<std::shared_ptr<Product>> products_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::optional<std::string> inFlight_;
    std::set<std::string> deferred_;
    int generation_ = 0;

    InitializeOutcome initializeOutcome_;
    std::deque<PurchaseOutcome> purchaseOutcomes_;
    std::optional<int> productDetailsFailure_;
    double latency_ = 0;
    int initializeCalls_ = 0;
    int buyCalls_ = 0;
};

}  // namespace platform::store
