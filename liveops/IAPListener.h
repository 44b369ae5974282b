#pragma once

#include <string>

#include "core/events/Event.h"
#include "engine/Component.h"
#include "platform/store/IStoreListener.h"

namespace Jov {

// The platform store's listener: logs each answer and passes it on through its own events, which the store
// purchase manager handles.
class IAPListener : public engine::Component, public platform::store::IStoreListener {
public:
    Event<platform::store::StoreController&, platform::store::StoreExtensions&> OnInternalInitialized{
        "OnInternalInitialized"};
    Event<platform::store::InitializationFailureReason> OnInternalInitializeFailed{"OnInternalInitializeFailed"};
    Event<platform::store::InitializationFailureReason, const std::string&> OnInternalInitializeFailedWithString{
        "OnInternalInitializeFailedWithString"};
    Event<const platform::store::PurchaseEventArgs&> OnInternalProcessPurchase{"OnInternalProcessPurchase"};
    Event<const platform::store::Product&, platform::store::PurchaseFailureReason> OnInternalPurchaseFailed{
        "OnInternalPurchaseFailed"};

    void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
    // The store keeps the purchase open: it is confirmed once the backend has answered for its receipt, so a
    // purchase whose validation never came back is delivered again at the next start.
    platform::store::PurchaseProcessingResult ProcessPurchase(const platform::store::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const platform::store::Product& product,
                          platform::store::PurchaseFailureReason reason) override;
    void OnInitialized(platform::store::StoreController& controller,
                       platform::store::StoreExtensions& extensions) override;
    void OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message) override;
};

}  // namespace Jov
