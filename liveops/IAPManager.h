#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "liveops/IAPGooglePlayHelper.h"
#include "liveops/IAPListener.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "platform/store/Decimal.h"

namespace engine {
class Text;
}

namespace MAVO3::Server::Domain::Models {
struct JovCurrency;
}

namespace Jov {

// The store's price of one product, in the player's currency.
struct LocalPrice {
    std::string ItemId;
    std::string IsoCurrencyCode;
    platform::store::Decimal LocalizedPrice;
};

// The store purchase manager: every purchase event priced in real money goes to the platform store, whose
// receipt the backend client has the backend validate; the backend route handles the other currencies.
//
// A completed store purchase stays open in the store until the backend has answered for its receipt: a
// grant, a receipt already used, or a definite refusal confirm it; no answer leaves it for the store to
// deliver again at the next start. So no purchase the player paid for is lost to a failed hand-off.
class IAPManager : public engine::Component {
public:
    static inline engine::Ref<IAPManager> Instance;

    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    // Starts the platform store with the catalogue's real-money products, unless it is started already.
    void Init();
    // True once the platform store reported success.
    bool IsInitialized() const { return _isInitialized; }
    // True once the store reported that it cannot initialise: the start-up goes on without it.
    bool IsUnavailable() const { return _isUnavailable; }

    // Starts one store purchase; the answer comes later through the listener.
    void PurchaseProduct(const std::string& productId);
    // The store's price, a blank and the ISO currency code ("4.99 EUR"); the empty text for a product the
    // store has no price for.
    void SetLocalPrice(const std::string& itemId, engine::Text* text);
    // The store's price of the product; zero when it has none.
    platform::store::Decimal GetLocalPrice(const std::string& itemId) const;
    // Raises the purchase of the catalogue's first pro pack; does nothing without one.
    void BuyProPack();
    // The other store platform's restore of earlier purchases, for that platform's settings screen; nothing calls
    // it on this one. The restored purchases come back as completed purchases.
    void RestoreIOSPurchases();
    // Buys the entries of customizeToBuyList one after another.
    void CustomizePurchaseIAP();

    // The customisation basket buys its entries one at a time, each once this is true.
    bool isCustomizePurchaseReady = true;
    // True while the basket's real-money entries are being started; the cart waits for it to turn false.
    bool isIAPPurchaseAvailable = false;
    // Purchase item ids of the customisation parts priced in real money, in the order added.
    std::vector<std::string> customizeToBuyList;
    // Set when the backend refused a receipt of the basket; whoever starts the next basket clears it.
    bool customizePurchaseFailed = false;

    // The backend granted the receipt of that product: its purchase is confirmed to the store and the
    // basket's next purchase may start.
    void CustomizePurchaseValidated(const std::string& productId);
    // The backend did not grant the receipt of that product: the basket ends with a failure instead of
    // waiting for a grant that never comes, and the parts not yet bought stay unbought. A receipt already
    // used or definitely refused is confirmed to the store; any other failure leaves the purchase open.
    void CustomizePurchaseFailed(const std::string& productId, platform::backend::PlayFabErrorCode errorCode);

    engine::Ref<IAPListener> iapListener;
    platform::store::StoreController* StoreController = nullptr;
    platform::store::StoreExtensions* StoreExtensionProvider = nullptr;
    std::vector<LocalPrice> localPriceList;

private:
    void AddEvents();
    void RemoveEvents();
    void Route(const std::string& purchaseItemId, const MAVO3::Server::Domain::Models::JovCurrency& price);

    void OnInternalInitialized(platform::store::StoreController& controller, platform::store::StoreExtensions& extensions);
    void OnInternalInitializeFailed(platform::store::InitializationFailureReason reason);
    void OnInternalProcessPurchase(const platform::store::PurchaseEventArgs& args);
    void OnInternalPurchaseFailed(const platform::store::Product& product, platform::store::PurchaseFailureReason reason);

    // A purchase that ended without reaching the backend: the overlay closes and the basket goes on.
    void EndPurchase();
    void Confirm(const std::string& productId);
    engine::Routine StartPurchase();

    IAPGooglePlayHelper iapGooglePlayHelper;
    EventHooks _hooks;
    EventHooks _listenerHooks;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isUnavailable = false;
};

}  // namespace Jov
