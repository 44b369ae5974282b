/*
 * Simulates a store that answers initialisation and purchases with preset outcomes and records
 * transactions in a file. A purchase needs a finished Initialize, then runs from Buy through
 * EndPurchase and CompleteTransaction to Process, where the listener's answer keeps it pending or
 * closes it. Later delays the answers and drops those queued before a Restart. Pending and owned
 * transactions are saved as they change, while purchases in flight or deferred live only in
 * memory.
 */
#include "platform/store/StorePurchasing.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/detail/DeliverLater.h"

namespace platform::store {
namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Google Play's order id form, "GPA.1234-5678-9012-34567".
std::string NewOrderId() {
    const std::string digits = crypto::RandomHexId(20);
    // The groups take the first 17 characters: four, four, four and five.
    return "GPA." + digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8, 4) + "-" +
           digits.substr(12, 5);
}

std::string PriceText(Decimal price, const std::string& isoCode) {
    const std::int64_t h = price.Hundredths();
    // The zero is added by hand because to_string drops it: 1205 gives "12.05". Unlike
    // Decimal::ToString this keeps both digits, so 450 reads "4.50".
    std::string amount = std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100);
    if (isoCode == "EUR") return "\u20ac" + amount;
    if (isoCode == "USD") return "$" + amount;
    if (isoCode == "GBP") return "\u00a3" + amount;
    return amount + " " + isoCode;
}

void Erase(std::vector<StoredTransaction>& list, const std::string& productId) {
    std::erase_if(list, [&](const StoredTransaction& t) { return t.productId == productId; });
}

// The result points into the list, so it must not be used after the list gains or loses entries.
const StoredTransaction* Find(const std::vector<StoredTransaction>& list, const std::string& productId) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const StoredTransaction& t) { return t.productId == productId; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// The saved state is read here, so transactions left open by an earlier run are known before
// Initialize.
StorePurchasing::StorePurchasing(engine::Runtime& runtime)
    : runtime_(runtime), file_(runtime.DataFolder()), state_(file_.Load()) {}

void StorePurchasing::Later(std::function<void()> work) {
    // An answer on its way when the store restarts belongs to the run that is gone.
    detail::DeliverLater(runtime_, latency_, [this, generation = generation_, work = std::move(work)] {
        // Compares the number captured at queueing with the current one: work queued at 3 is
        // dropped once Restart has made it 4.
        if (generation == generation_) work();
    });
}

// A listener that is no engine object cannot be tracked and counts as alive until Restart, so it
// must live that long. For an engine object the life record must still exist and say alive.
bool StorePurchasing::ListenerAlive() const {
    if (listener_ == nullptr) return false;
    if (!listenerIsObject_) return true;
    const auto life = listenerLife_.lock();
    return life && life->alive;
}

void StorePurchasing::SetProductListings(const std::vector<ProductListing>& listings) {
    // Replaces listings with the same id and leaves the others. Products copy their listing in
    // FinishInitialize, so a later change does not reach products already registered.
    for (const ProductListing& listing : listings) listings_[listing.id] = listing;
}

void StorePurchasing::SetPrice(const std::string& id, Decimal price, const std::string& isoCurrencyCode,
                               const std::string& title) {
    listings_[id] = {id, price, isoCurrencyCode, title.empty() ? id : title};
}

std::shared_ptr<Product> StorePurchasing::FindProduct(const std::string& id) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const std::shared_ptr<Product>& p) { return p->id() == id; });
    return it == products_.end() ? nullptr : *it;
}

void StorePurchasing::Initialize(IStoreListener& listener, StoreConfiguration configuration) {
    ++initializeCalls_;
    if (initialized_ || initializing_) {
        engine::Log::Warning("StorePurchasing: Initialize while already initialised or initialising; ignored");
        return;
    }
    listener_ = &listener;
    // The listener interface is not itself an engine object, so the cast looks for that base in
    // the listener's actual class and gives null when there is none.
    const auto* object = dynamic_cast<const engine::Object*>(&listener);
    listenerIsObject_ = object != nullptr;
    listenerLife_ = object ? object->Life() : nullptr;
    configuration_ = std::move(configuration);
    initializing_ = true;
    // Copied at the request, so an outcome set while the answer is on its way does not alter it.
    const InitializeOutcome outcome = initializeOutcome_;
    // initializing_ stays set here, so further Initialize calls are ignored until Restart.
    if (outcome.kind == InitializeOutcome::Kind::Never) return;
    Later([this, outcome] { FinishInitialize(outcome); });
}

void StorePurchasing::FinishInitialize(const InitializeOutcome& outcome) {
    // Cleared before any callback, so a listener told of a failure can call Initialize again at
    // once.
    initializing_ = false;
    auto fail = [this](InitializationFailureReason reason, const std::optional<std::string>& message) {
        if (!ListenerAlive()) return;
        if (message)
            listener_->OnInitializeFailed(reason, *message);
        else
            listener_->OnInitializeFailed(reason);
    };
    if (outcome.kind == InitializeOutcome::Kind::Failure) return fail(outcome.reason, outcome.message);
    // Checked here because CompleteTransaction uses the signer without testing it.
    if (!signer_) return fail(InitializationFailureReason::NotConfigured, "the store has no receipt key");

    products_.clear();
    for (const ProductDefinition& definition : configuration_.products()) {
        auto product = std::make_shared<Product>(definition);
        if (const auto listing = listings_.find(definition.id); listing != listings_.end()) {
            product->available_ = true;
            product->metadata_ = {listing->second.isoCurrencyCode, listing->second.price,
                                  PriceText(listing->second.price, listing->second.isoCurrencyCode),
                                  listing->second.title};
        }
        // A transaction from an earlier run gives the product its receipt back. Pending goes
        // before owned, and only non-consumables look among the owned, as Close records no other
        // type there.
        const StoredTransaction* open = Find(state_.pending, definition.id);
        if (!open && definition.type == ProductType::NonConsumable) open = Find(state_.owned, definition.id);
        if (open) {
            product->receipt_ = open->receipt;
            product->transactionId_ = open->transactionId;
        }
        products_.push_back(std::move(product));
    }
    // One priced product is enough, and the unpriced ones stay listed but cannot be bought. An
    // empty configuration fails here too.
    if (std::none_of(products_.begin(), products_.end(), [](const auto& p) { return p->availableToPurchase(); }))
        return fail(InitializationFailureReason::NoProducts, std::nullopt);

    // Set before the callback, so the listener can already buy from within OnInitialized.
    initialized_ = true;
    if (ListenerAlive()) listener_->OnInitialized(controller_, extensions_);
    // Reported once, after a successful initialisation, and then forgotten.
    if (productDetailsFailure_) {
        if (configuration_.GooglePlay().queryProductDetailsFailedListener)
            configuration_.GooglePlay().queryProductDetailsFailedListener(*productDetailsFailure_);
        productDetailsFailure_.reset();
    }
    // Hands open transactions to the listener again. They are queued, not processed here, because
    // Process can erase from the list this loop walks. Entries whose product is not registered are
    // passed over and stay stored.
    for (const StoredTransaction& open : state_.pending)
        if (auto product = FindProduct(open.productId)) Later([this, product] { Process(product); });
}

void StorePurchasing::Buy(const Product& requested) {
    ++buyCalls_;
    const std::shared_ptr<Product> product = FindProduct(requested.id());
    // Refusals are not returned to the caller but reach the listener later through FailPurchase.
    if (!initialized_) return FailPurchase(requested, PurchaseFailureReason::Unavailable);
    if (!product || !product->availableToPurchase())
        return FailPurchase(requested, PurchaseFailureReason::ProductUnavailable);
    // One purchase runs at a time for the whole store: with A in flight, buying B is refused too.
    // A pending or deferred transaction blocks only its own product.
    if (inFlight_ || IsPending(product->id()) || deferred_.contains(product->id()))
        return FailPurchase(*product, PurchaseFailureReason::AlreadyPending);

    // Set before the answer is queued, so a second Buy in the same frame is refused.
    inFlight_ = product->id();
    if (product->type() == ProductType::NonConsumable && IsOwned(product->id())) {
        // Owned already: the store hands the same receipt over again and charges nothing.
        Later([this, product] {
            inFlight_.reset();
            Process(product);
        });
        return;
    }
    PurchaseOutcome outcome;
    // Preset outcomes are used up in the order of the purchases that get this far; refused ones
    // and owned products take none. With the queue empty, the default outcome applies.
    if (!purchaseOutcomes_.empty()) {
        outcome = purchaseOutcomes_.front();
        purchaseOutcomes_.pop_front();
    }
    Later([this, product, outcome] {
        // Cleared before the listener is called, so it can start another purchase from its
        // callback.
        inFlight_.reset();
        EndPurchase(product, outcome);
    });
}

void StorePurchasing::EndPurchase(const std::shared_ptr<Product>& product, const PurchaseOutcome& outcome) {
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Success: return CompleteTransaction(product, false);
        case PurchaseOutcome::Kind::MalformedReceipt: return CompleteTransaction(product, true);
        case PurchaseOutcome::Kind::Failure:
            if (ListenerAlive()) listener_->OnPurchaseFailed(*product, outcome.reason);
            return;
        case PurchaseOutcome::Kind::Deferred:
            // Waits for CompleteDeferred. There is no transaction id or receipt yet, and nothing
            // is saved.
            deferred_.insert(product->id());
            if (configuration_.GooglePlay().deferredPurchaseListener)
                configuration_.GooglePlay().deferredPurchaseListener(*product);
            return;
    }
}

void StorePurchasing::FailPurchase(const Product& product, PurchaseFailureReason reason) {
    // A copy, as the product asked for may not be one of the store's own.
    auto failed = std::make_shared<Product>(product);
    Later([this, failed, reason] {
        if (ListenerAlive()) listener_->OnPurchaseFailed(*failed, reason);
    });
}

void StorePurchasing::CompleteTransaction(const std::shared_ptr<Product>& product, bool malformed) {
    // The token's 24 random bytes become 32 base64url characters.
    PurchaseData purchase{NewOrderId(), product->id(), NowMs(), crypto::Base64UrlEncode(crypto::SecureRandomBytes(24))};
    // The id and receipt go onto the product before Process, because KeepPending and Close copy
    // them from there into the stored state.
    product->transactionId_ = purchase.orderId;
    // A malformed receipt is cut short inside its payload, as a damaged hand-off would be.
    product->receipt_ = malformed ? R"({"Store":"GooglePlay","TransactionID":")" + purchase.orderId + R"(","Payload":"{)"
                                  : signer_->UnifiedReceipt(purchase);
    Process(product);
}

void StorePurchasing::Process(const std::shared_ptr<Product>& product) {
    // With nobody to hand it to, the transaction stays open, as the store keeps an unacknowledged purchase.
    if (!ListenerAlive()) return KeepPending(*product);
    // Pending keeps the transaction open until ConfirmPending; the other answer closes it at once.
    const PurchaseProcessingResult result = listener_->ProcessPurchase(PurchaseEventArgs{product});
    if (result == PurchaseProcessingResult::Pending)
        KeepPending(*product);
    else
        Close(*product);
}

void StorePurchasing::KeepPending(const Product& product) {
    // A transaction handed over again is already in the list, so it is neither added twice nor
    // saved again.
    if (IsPending(product.id())) return;
    state_.pending.push_back({product.id(), product.transactionID(), product.receipt()});
    Save();
}

void StorePurchasing::Close(Product& product) {
    // Does nothing when the listener completed the purchase at first hand-over, as it was never
    // pending.
    Erase(state_.pending, product.id());
    if (product.type() == ProductType::NonConsumable) {
        // An owned product handed over again keeps its first entry.
        if (!IsOwned(product.id())) state_.owned.push_back({product.id(), product.transactionID(), product.receipt()});
    } else {
        // A consumable is used up: without a receipt or a pending entry it can be bought anew.
        product.receipt_.clear();
        product.transactionId_.clear();
    }
    Save();
}

void StorePurchasing::ConfirmPending(const Product& requested) {
    // The argument may be a copy, so the store's own product is looked up, as Close changes it.
    const std::shared_ptr<Product> product = FindProduct(requested.id());
    if (!product || !IsPending(product->id())) {
        engine::Log::Warning("StorePurchasing: ConfirmPending for " + requested.id() +
                             ", which has no pending transaction; ignored");
        return;
    }
    Close(*product);
}

void StorePurchasing::RestoreTransactions(std::function<void(bool)> callback) {
    Later([callback = std::move(callback)] {
        if (callback) callback(false);
    });
}

bool StorePurchasing::CompleteDeferred(const std::string& productId) {
    const std::shared_ptr<Product> product = FindProduct(productId);
    // erase returns how many ids it removed, so 0 means the product was not deferred. The id goes
    // at once, and a second call returns false.
    if (!product || !deferred_.erase(productId)) return false;
    Later([this, product] { CompleteTransaction(product, false); });
    return true;
}

std::vector<TransactionInfo> StorePurchasing::Transactions() const {
    std::vector<TransactionInfo> list;
    for (const StoredTransaction& t : state_.pending) list.push_back({t.productId, t.transactionId, TransactionState::Pending});
    // The id is empty because CompleteTransaction creates it only when the payment completes.
    for (const std::string& id : deferred_) list.push_back({id, "", TransactionState::Deferred});
    for (const StoredTransaction& t : state_.owned) list.push_back({t.productId, t.transactionId, TransactionState::Owned});
    return list;
}

void StorePurchasing::Restart() {
    // Makes every answer still queued stale, so none of them acts on the state reset below.
    ++generation_;
    listener_ = nullptr;
    listenerLife_.reset();
    listenerIsObject_ = false;
    configuration_ = StoreConfiguration();
    products_.clear();
    initialized_ = false;
    initializing_ = false;
    inFlight_.reset();
    deferred_.clear();
    // Pending and owned transactions come back as last saved, while deferred and in-flight
    // purchases are lost. Listings and preset outcomes are not touched and carry over.
    state_ = file_.Load();
}

bool StorePurchasing::IsPending(const std::string& productId) const { return Find(state_.pending, productId); }

bool StorePurchasing::IsOwned(const std::string& productId) const { return Find(state_.owned, productId); }

void StorePurchasing::Save() { file_.Save(state_); }

}  // namespace platform::store
