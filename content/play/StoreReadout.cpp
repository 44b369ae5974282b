/*
 * Follows a store purchase from the shop to the receipt check and queues a line at each stage. Two
 * sets of hooks feed the queue: one on the game's event bus, set up when the component is enabled,
 * and one on the store listener, which Listen attaches once that object exists and moves if it is
 * replaced. Deferred purchases are found by polling the store's transactions in TakeLines.
 */
#include "content/play/StoreReadout.h"

#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Runtime.h"
#include "liveops/GooglePurchase.h"
#include "liveops/IAPManager.h"
#include "platform/store/StorePurchasing.h"

namespace content::play {

namespace store = platform::store;

void StoreReadout::OnEnabled() {
    _bus.AddLinked(this, Jov::Events::IAP::ValidateGooglePlayPurchase,
                   [this](Jov::GooglePurchase& receipt, const std::string&, std::uint32_t) {
                       // The answers below are matched to receipts by order alone, since the
                       // success event carries no product. With A and then B handed over, a
                       // success followed by an error gives "Receipt validated: A" and "Receipt
                       // refused: B".
                       _receiptsOut.push_back(receipt.PayloadData.JsonData.productId);
                   });
    _bus.AddLinked(this, Jov::Events::PlayFab::OnIAPValidateSuccess, [this] {
        // A success with no receipt waiting has no product to name, and front() on an empty vector
        // would be undefined.
        if (_receiptsOut.empty()) return;
        _lines.push_back("Receipt validated: " + _receiptsOut.front());
        _receiptsOut.erase(_receiptsOut.begin());
    });
    // A refusal reaches the game as the generic backend error; only one with a receipt out is the receipt's.
    _bus.AddLinked(this, Jov::Events::PlayFab::OnPlayFabError, [this](platform::backend::PlayFabError& error) {
        if (_receiptsOut.empty()) return;
        _lines.push_back("Receipt refused: " + _receiptsOut.front() + " (" + error.ErrorName + ")");
        _receiptsOut.erase(_receiptsOut.begin());
    });
}

void StoreReadout::OnDisabled() {
    _bus.RemoveAll();
    if (_listener)
        _listenerHooks.RemoveAll();
    else
        _listenerHooks = {};
    // With no listener remembered, a later Listen sees the current one as new and attaches again.
    _listener = nullptr;
}

// The store's listener belongs to the start-up scene's root, which comes after the runner.
void StoreReadout::Listen() {
    Jov::IAPListener* listener = Jov::IAPManager::Instance ? Jov::IAPManager::Instance->iapListener.get() : nullptr;
    // Nothing to do if the same live listener is still hooked, or if there is none and no hooks
    // remain. A null reference with hooks left over means the old listener was destroyed, so that
    // case goes on to drop them.
    if (listener == _listener.get() && (listener || _listenerHooks.empty())) return;
    // A listener destroyed meanwhile took its events with it: there is nothing left to remove from.
    if (_listener)
        _listenerHooks.RemoveAll();
    else
        _listenerHooks = {};
    _listener = listener;
    if (!listener) return;
    _listenerHooks.AddLinked(this, listener->OnInternalProcessPurchase, [this](const store::PurchaseEventArgs& args) {
        if (!args.purchasedProduct) return;
        _lines.push_back("Store purchase: " + args.purchasedProduct->id());
        _lines.push_back("Store purchase completed: transaction " + args.purchasedProduct->transactionID());
    });
    _listenerHooks.AddLinked(this, listener->OnInternalPurchaseFailed,
                             [this](const store::Product& product, store::PurchaseFailureReason reason) {
                                 _lines.push_back("Store purchase: " + product.id());
                                 _lines.push_back(std::string("Store purchase failed: ") + store::NameOf(reason));
                             });
}

std::vector<std::string> StoreReadout::TakeLines() {
    // Done on each look because the listener may appear or be replaced at a later time than
    // OnEnabled.
    Listen();
    for (const store::TransactionInfo& transaction :
         engine::Runtime::Current().System<store::StorePurchasing>().Transactions()) {
        if (transaction.state != store::TransactionState::Deferred) continue;
        // A deferred transaction can stay in the list over many looks; insert reports false for a
        // product id already told, which keeps it to one pair of lines.
        if (!_deferredShown.insert(transaction.productId).second) continue;
        _lines.push_back("Store purchase: " + transaction.productId);
        _lines.push_back("Store purchase deferred");
    }
    return std::exchange(_lines, {});
}

}  // namespace content::play
