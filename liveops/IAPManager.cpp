/*
 * Sells catalogue items for real money through the platform store. Init registers the products and
 * starts the store, whose answer fills StoreController and the price list. Purchase events pass
 * through Route, which lets only real-money prices reach PurchaseProduct. A completed purchase is
 * handed to the backend and stays open in the store until Confirm closes it. The customization
 * basket sends its items down the same path one by one, paced by isCustomizePurchaseReady.
 */
#include "liveops/IAPManager.h"

#include <exception>

#include "backend/PlayFabManager.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/JovCurrency.h"
#include "platform/store/StoreController.h"
#include "platform/store/StorePurchasing.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace store = platform::store;
using platform::backend::PlayFabErrorCode;

store::StorePurchasing& Store() { return engine::Runtime::Current().System<store::StorePurchasing>(); }

// An entry without a price counts as not sold for real money and so never becomes a store product.
bool IsRealMoney(const std::shared_ptr<M::JovCurrency>& price) {
    return price && price->CurrencyCode == M::CurrencyCode::RM;
}

// An entry without an id names no product.
void AddProduct(store::StoreConfiguration& configuration, const M::Text& id, store::ProductType type) {
    if (id && !id->empty()) configuration.AddProduct(*id, type);
}

// Every entry of the list priced in real money, in catalogue order.
template <class List>
void AddProducts(store::StoreConfiguration& configuration, const List& list, store::ProductType type) {
    for (const auto& entry : list)
        if (entry && IsRealMoney(entry->SalePrice)) AddProduct(configuration, entry->PurchaseItemId, type);
}

// The store products of the catalogue, list by list: trucks, cash, diamonds, characters, rims, body kits,
// special offers (with the store product an offer names for itself), lucky-wheel spins, pro packs.
void AddCatalogueProducts(store::StoreConfiguration& configuration, const PF_Economy& economy) {
    AddProducts(configuration, economy.truckList, store::ProductType::NonConsumable);
    AddProducts(configuration, economy.cashList, store::ProductType::Consumable);
    AddProducts(configuration, economy.diamondList, store::ProductType::Consumable);
    AddProducts(configuration, economy.characterList, store::ProductType::NonConsumable);
    AddProducts(configuration, economy.rimFrontLineList, store::ProductType::NonConsumable);
    AddProducts(configuration, economy.bodyKitList, store::ProductType::NonConsumable);
    for (const auto& offer : economy.specialOfferList) {
        // An offer can add two products, its own id and its bundle's default product; one not
        // priced in real money adds neither.
        if (!offer || !IsRealMoney(offer->SalePrice)) continue;
        AddProduct(configuration, offer->PurchaseItemId, store::ProductType::NonConsumable);
        if (offer->EconomyBundleData)
            AddProduct(configuration, offer->EconomyBundleData->DefaultProduct, store::ProductType::NonConsumable);
    }
    AddProducts(configuration, economy.luckySpinList, store::ProductType::Consumable);
    AddProducts(configuration, economy.proPackList, store::ProductType::NonConsumable);
}

}  // namespace

void IAPManager::OnCreated() {
    Instance = this;
    // May be empty: AddEvents then hooks only the purchase events, and Init marks the store
    // unavailable.
    iapListener = Get<IAPListener>();
    // Starts raised, so the first basket item does not wait for an earlier purchase.
    isCustomizePurchaseReady = true;
}

void IAPManager::AddEvents() {
    if (iapListener) {
        _listenerHooks.Add(iapListener->OnInternalInitialized, {this, &IAPManager::OnInternalInitialized});
        _listenerHooks.Add(iapListener->OnInternalProcessPurchase, {this, &IAPManager::OnInternalProcessPurchase});
        _listenerHooks.Add(iapListener->OnInternalPurchaseFailed, {this, &IAPManager::OnInternalPurchaseFailed});
        _listenerHooks.Add(iapListener->OnInternalInitializeFailed, {this, &IAPManager::OnInternalInitializeFailed});
        // The store's message is dropped here, so both kinds of failure end in the same handler.
        _listenerHooks.AddLinked(this, iapListener->OnInternalInitializeFailedWithString,
                         [this](store::InitializationFailureReason reason, const std::string&) {
                             OnInternalInitializeFailed(reason);
                         });
    }
    // One handler serves nearly all the purchase events, because Route itself drops the prices
    // that are not in real money.
    const auto route = [this](const std::string& id, M::JovCurrency& price) { Route(id, price); };
    _hooks.AddLinked(this, Events::UIMenu::ShowroomTruckPurchase, route);
    _hooks.AddLinked(this, Events::UIMenu::InitSceneTruckPurchase, route);
    _hooks.AddLinked(this, Events::UIMenu::ShopPurchaseDiamond, route);
    _hooks.AddLinked(this, Events::UIMenu::ShopPurchaseCash, route);
    _hooks.AddLinked(this, Events::UIMenu::ShopPurchaseBundle, route);
    _hooks.AddLinked(this, Events::UIMenu::ShopPurchaseBoost, route);
    _hooks.AddLinked(this, Events::UIMenu::ShopPurchaseCharacter, route);
    _hooks.AddLinked(this, Events::UICommon::PurchaseLuckyWheel, route);
    _hooks.AddLinked(this, Events::UICommon::PurchaseSpecialOffer, route);
    _hooks.AddLinked(this, Events::UIMenu::PurchaseTruckCustomize, [this](const std::string& id, M::JovCurrency& price) {
        engine::Log::Error("PurchaseTruckCustomize");
        Route(id, price);
    });
    _hooks.AddLinked(this, Events::UICommon::PurchaseProPack, route);
}

void IAPManager::RemoveEvents() {
    _hooks.RemoveAll();
    // A listener destroyed first took its events with it: there is nothing left to remove from.
    if (iapListener)
        _listenerHooks.RemoveAll();
    else
        _listenerHooks = {};
}

// A price in another currency ends here without an event; this class does nothing more with it.
void IAPManager::Route(const std::string& purchaseItemId, const M::JovCurrency& price) {
    if (price.CurrencyCode == M::CurrencyCode::RM) PurchaseProduct(purchaseItemId);
}

void IAPManager::Init() {
    // A repeated call does nothing while the store is starting or once it has started. After a
    // failed start both flags are down, so another call tries again.
    if (_isInitialized || _isInitializing) return;
    if (!iapListener) {
        engine::Log::Error("IAPManager: no IAPListener on its object; the store is unavailable");
        _isUnavailable = true;
        return;
    }
    // Both flags are set before Initialize, so an answer arriving during that call would not be
    // overwritten.
    _isInitializing = true;
    _isUnavailable = false;
    store::StoreConfiguration configuration(store::StandardPurchasingModule{store::AppStore::GooglePlay});
    configuration.GooglePlay().SetDeferredPurchaseListener([this](const store::Product& product) {
        engine::Log::Info("Purchase of " + product.id() + " is deferred");
        // The payment completes later, outside the game's dialogue: nothing waits for it meanwhile.
        EndPurchase();
    });
    configuration.GooglePlay().SetQueryProductDetailsFailedListener(
        [](int code) { engine::Log::Info("Listener = " + std::to_string(code)); });
    // The catalogue is read once, here, so it has to be loaded before Init. Without the backend
    // client the store starts with no products.
    if (PlayFabManager::Instance) AddCatalogueProducts(configuration, PlayFabManager::Instance->pfEconomy);
    Store().Initialize(*iapListener, std::move(configuration));
    engine::Log::Info("iap init start");
}

void IAPManager::OnInternalInitialized(store::StoreController& controller, store::StoreExtensions& extensions) {
    // Only the addresses are kept, so the store's two objects must live as long as this class uses
    // them.
    StoreController = &controller;
    StoreExtensionProvider = &extensions;
    // Prices are copied once, at this point; SetLocalPrice and GetLocalPrice read this list and do
    // not ask the store again.
    for (const auto& product : controller.products())
        localPriceList.push_back(
            {product->id(), product->metadata().isoCurrencyCode, product->metadata().localizedPrice});
    _isInitializing = false;
    _isInitialized = true;
    engine::Log::Info("iapmanager init");
}

void IAPManager::OnInternalInitializeFailed(store::InitializationFailureReason reason) {
    _isInitializing = false;
    _isUnavailable = true;
    engine::Log::Warning(std::string("IAPManager: the store is unavailable (") + store::NameOf(reason) +
                         "); real-money purchases fail until the next start");
}

void IAPManager::PurchaseProduct(const std::string& productId) {
    // A request made before the store is ready is not queued. It fails at once, and the ready flag
    // is raised again so that a basket waiting in StartPurchase does not hang.
    if (!_isInitialized || !StoreController) {
        Events::IAP::WaitingProcessClose.Call(false);
        Events::IAP::InitializationFail.Call();
        engine::Log::Info("IAP: FAIL. Not initialized.");
        isCustomizePurchaseReady = true;
        return;
    }
    const auto product = StoreController->WithID(productId);
    // Either condition is enough: a product that already has a receipt goes to Buy even when it is
    // not available for purchase. An id the store does not know falls through to the failure
    // below.
    if (product && (product->availableToPurchase() || product->hasReceipt())) {
        StoreController->Buy(*product);
        return;
    }
    Events::IAP::WaitingProcessClose.Call(false);
    Events::IAP::ProductFail.Call();
    engine::Log::Info(
        "IAP: FAIL. Not purchasing product, either is not found or is not available for purchase: itemid :  " +
        productId);
    isCustomizePurchaseReady = true;
}

void IAPManager::OnInternalProcessPurchase(const store::PurchaseEventArgs& args) {
    // The hand-off dereferences the product without a test of its own, so this check has to come
    // first.
    if (!args.purchasedProduct || !args.purchasedProduct->hasReceipt()) return;
    bool handedOver = false;
    try {
        handedOver = iapGooglePlayHelper.ValidateGooglePlayPurchase(args);
    } catch (const std::exception&) {
        // A store callback must not end in an exception; the purchase stays open and comes back next start.
        engine::Log::Warning("IAP: the hand-off of " + args.purchasedProduct->ToString() + " failed");
    }
    // Once handed over, the outcome is left to CustomizePurchaseValidated or
    // CustomizePurchaseFailed. Otherwise no answer will come, so the wait ends here.
    if (!handedOver) EndPurchase();
}

void IAPManager::OnInternalPurchaseFailed(const store::Product&, store::PurchaseFailureReason reason) {
    isCustomizePurchaseReady = true;
    Events::IAP::WaitingProcessClose.Call(false);
    engine::Log::Warning(std::string("Purchase failed: ") + store::NameOf(reason));
}

// Releases a waiting basket and closes the waiting dialogue, but confirms nothing: the purchase
// stays open in the store.
void IAPManager::EndPurchase() {
    isCustomizePurchaseReady = true;
    Events::IAP::WaitingProcessClose.Call(false);
}

void IAPManager::CustomizePurchaseValidated(const std::string& productId) {
    isCustomizePurchaseReady = true;
    Confirm(productId);
}

void IAPManager::CustomizePurchaseFailed(const std::string& productId, PlayFabErrorCode errorCode) {
    // One failure drops the rest of the basket. The list is emptied before the ready flag rises,
    // so StartPurchase wakes to find nothing left and stops: with two items still queued, neither
    // is bought.
    customizeToBuyList.clear();
    customizePurchaseFailed = true;
    isCustomizePurchaseReady = true;
    if (productId.empty()) return;  // not a purchase of this store
    switch (errorCode) {
        // The receipt has been used already, so all that remains is to close the purchase in the
        // store.
        case PlayFabErrorCode::ReceiptAlreadyUsed: Confirm(productId); break;
        case PlayFabErrorCode::InvalidReceipt:
        case PlayFabErrorCode::ReceiptProductUnknown:
            // Refused for good: delivered again it would be refused again, at every start.
            engine::Log::Warning("IAP: the backend refused the receipt of " + productId + " (" +
                                 std::to_string(static_cast<int>(errorCode)) + "); the purchase is closed");
            Confirm(productId);
            break;
        default:
            engine::Log::Info("IAP: the receipt of " + productId +
                              " has no answer; the store delivers it again at the next start");
            break;
    }
}

void IAPManager::Confirm(const std::string& productId) {
    // An empty id or a store that has not started leaves everything as it is, as does an id the
    // store does not know.
    if (productId.empty() || !StoreController) return;
    if (const auto product = StoreController->WithID(productId)) StoreController->ConfirmPending(*product);
}

// Writes the amount, a space and the currency code of the first entry with this id. With no such
// entry, as before the store has started, the text is cleared so that no old price stays visible.
void IAPManager::SetLocalPrice(const std::string& itemId, engine::Text* text) {
    if (!text) return;
    for (const LocalPrice& price : localPriceList) {
        if (price.ItemId != itemId) continue;
        text->setText(price.LocalizedPrice.ToString() + " " + price.IsoCurrencyCode);
        return;
    }
    text->setText("");
}

store::Decimal IAPManager::GetLocalPrice(const std::string& itemId) const {
    for (const LocalPrice& price : localPriceList)
        if (price.ItemId == itemId) return price.LocalizedPrice;
    // An unknown id gives a default Decimal and no error, so the caller has to allow for it.
    return {};
}

void IAPManager::BuyProPack() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    // Only the first pack of the list is offered for purchase; an empty list or an empty first
    // entry gives null.
    const auto* first = pm && !pm->pfEconomy.proPackList.empty() ? pm->pfEconomy.proPackList.front().get() : nullptr;
    if (!first || !first->SalePrice) {
        engine::Log::Warning("IAPManager: BuyProPack without a pro pack in the catalogue; nothing is bought");
        return;
    }
    std::string id = first->PurchaseItemId.value_or("");
    // The event passes the price by non-const reference, so a copy keeps handlers from changing
    // the catalogue's own. The call comes back to Route through the hook set in AddEvents.
    M::JovCurrency price = *first->SalePrice;
    Events::UICommon::PurchaseProPack.Call(id, price);
}

void IAPManager::RestoreIOSPurchases() {
    // Filled in only when the store has started; before that the request is dropped without an
    // event.
    if (!StoreExtensionProvider) return;
    StoreExtensionProvider->RestoreTransactions([](bool restored) {
        if (restored) {
            engine::Log::Error("IOS Restore Successfull");
            Events::IAP::IOS_RestoreSuccess.Call();
        } else {
            engine::Log::Error("IOS Restore Failed");
            Events::IAP::IOS_RestoreFail.Call();
        }
    });
}

// Starts work on the basket. isIAPPurchaseAvailable stays up while the routine runs and drops at
// once when there is nothing to buy.
void IAPManager::CustomizePurchaseIAP() {
    isIAPPurchaseAvailable = true;
    if (customizeToBuyList.empty()) {
        isIAPPurchaseAvailable = false;
        return;
    }
    StartRoutine(StartPurchase());
}

// Buys the basket one item at a time: each turn waits for the ready flag, lowers it and sends the
// front item out, and the end of that purchase raises the flag for the next. With A and B queued,
// B goes out only after A has ended.
engine::Routine IAPManager::StartPurchase() {
    while (!customizeToBuyList.empty()) {
        co_await engine::Wait::Until([this] { return isCustomizePurchaseReady; });
        // The backend may have ended the basket while this waited.
        if (customizeToBuyList.empty()) break;
        // Lowered before the event, because PurchaseProduct can fail within that call and raise it
        // again. Lowered afterwards, it would wipe out that signal and the next turn would wait
        // with nothing to wake it.
        isCustomizePurchaseReady = false;
        // Copied, because the erase below destroys the front element.
        std::string id = customizeToBuyList.front();
        customizeToBuyList.erase(customizeToBuyList.begin());
        // Only the currency counts here: RM gets the item past Route, which does not read the
        // amount of 0.
        M::JovCurrency price{M::CurrencyCode::RM, 0};
        Events::UIMenu::PurchaseTruckCustomize.Call(id, price);
    }
    engine::Log::Error("isIAPPurchaseAvailable = false");
    // Reached once the last item has been sent out, which can be before its purchase has ended.
    isIAPPurchaseAvailable = false;
}

}  // namespace Jov
