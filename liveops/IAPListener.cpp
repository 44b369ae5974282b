/*
 * Turns the store's callbacks into events: each one logs first and then raises its own event with
 * the arguments it was given. The two failure overloads raise separate events, so a subscriber
 * that wants both has to hook both.
 */
#include "liveops/IAPListener.h"

#include "core/events/groups/IAP.h"
#include "engine/Log.h"
#include "platform/store/StoreController.h"

namespace Jov {

namespace store = platform::store;

void IAPListener::OnInitializeFailed(store::InitializationFailureReason reason) {
    engine::Log::Info(std::string("IAP: OnInitializeFailed ") + store::NameOf(reason));
    OnInternalInitializeFailed.Call(reason);
}

store::PurchaseProcessingResult IAPListener::ProcessPurchase(const store::PurchaseEventArgs& args) {
    engine::Log::Info("IAP: ProcessPurchase: " + args.ToString());
    OnInternalProcessPurchase.Call(args);
    // Raised whatever the handlers above did with the purchase, so it reports that the store
    // delivered one, not that the backend accepted it.
    Events::IAP::PurchaseSuccess.Call();
    return store::PurchaseProcessingResult::Pending;
}

void IAPListener::OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) {
    engine::Log::Info("IAP: OnPurchaseFailed " + product.ToString() + " " + store::NameOf(reason));
    OnInternalPurchaseFailed.Call(product, reason);
}

void IAPListener::OnInitialized(store::StoreController& controller, store::StoreExtensions& extensions) {
    engine::Log::Info("IAP: OnInitialized " + controller.ToString() + " " + extensions.ToString());
    OnInternalInitialized.Call(controller, extensions);
}

// The message is the store's own text and is not logged.
void IAPListener::OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) {
    engine::Log::Info(std::string("IAP: OnInitializeFailed ") + store::NameOf(reason));
    OnInternalInitializeFailedWithString.Call(reason, message);
}

}  // namespace Jov
