/*
 * Takes five kinds of shop entry through the same two steps: Affordable decides and reports a
 * short balance, then Purchase raises the event for that kind. The order is required, because
 * Purchase reads the price without testing it. Diamond bundles also pass a repeat guard, which
 * remembers the last id until a routine clears it.
 */
#include "liveops/BuyProductPopUp.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/PriceCheck.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/JovCurrency.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;

// The guard id and the two listener holders are left off this list, being run-time state of one
// instance.
ENGINE_COPYABLE_DEFINE(BuyProductPopUp, JovPanel, productNameText, closeButton, noButton, yesButton,
                       productImageParent, productImage, productImageDoubleParent, productImageForthParent,
                       productImageDoubleList, productImageForthList);

namespace {

// The shop's balance check: true when the entry may be bought; otherwise the short currency's error is raised.
template <class Entry>
bool Affordable(const Entry& entry) {
    // Must come first, since the next line dereferences the price. No error is raised, as no
    // particular currency is short.
    if (!PriceCheck::Purchasable(entry.SalePrice.get())) return false;
    switch (PriceCheck::ShortOfPlayer(*entry.SalePrice)) {
        case PriceCheck::Short::TruckCoin: Menu::ShowErrorShopAllItemsTruckCoin.Call(); return false;
        case PriceCheck::Short::Diamond: Menu::ShowErrorShopAllItemsDiamond.Call(); return false;
        case PriceCheck::Short::Cash: Menu::ShowErrorShopAllItemsCash.Call(); return false;
        case PriceCheck::Short::Nothing: return true;
    }
    // Reached only by a value outside the cases above, which counts as a refusal.
    return false;
}

// The event is a parameter, so one template serves every kind of entry. The caller must have had
// true from Affordable.
template <class Entry>
void Purchase(Event<const std::string&, M::JovCurrency&>& purchase, const Entry& entry) {
    // The handlers get copies: the purchase's answer may replace the cache's records the entry lives in.
    const std::string id = entry.PurchaseItemId.value_or("");
    // The event passes the price by non-const reference; a handler that writes to it changes this
    // local copy, not the catalogue's price.
    M::JovCurrency price = *entry.SalePrice;
    purchase.Call(id, price);
}

}  // namespace

// Entries are accepted only while the pop-up is enabled, as OnDisabled removes these hooks
// together with the button listeners.
void BuyProductPopUp::OnEnabled() {
    _hooks.Add(Menu::SetBuyProductPopUpDiamond, {this, &BuyProductPopUp::SetBuyProductPopUpDiamond});
    _hooks.Add(Menu::SetBuyProductPopUpCash, {this, &BuyProductPopUp::SetBuyProductPopUpCash});
    _hooks.Add(Menu::SetBuyProductPopUpBundle, {this, &BuyProductPopUp::SetBuyProductPopUpBundle});
    _hooks.Add(Menu::SetBuyProductPopUpBoost, {this, &BuyProductPopUp::SetBuyProductPopUpBoost});
    _hooks.Add(Menu::SetBuyProductPopUpCharacter, {this, &BuyProductPopUp::SetBuyProductPopUpCharacter});
    _controls.Click(closeButton, {this, &BuyProductPopUp::ReopenShop});
    _controls.Click(noButton, {this, &BuyProductPopUp::ReopenShop});
}

void BuyProductPopUp::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void BuyProductPopUp::ReopenShop() { Menu::ShowShopPanel.Call(); }

void BuyProductPopUp::SetBuyProductPopUpDiamond(M::EconomyBundle<M::EconomyDiamond>& entry) {
    if (!Affordable(entry)) return;
    // Copied before the purchase, because the entry may have been replaced by the time the guard
    // is set below.
    const std::string id = entry.PurchaseItemId.value_or("");
    // A bundle bought at 0 s and tapped again at 0.4 s stops here; tapped at 1.2 s, after the id
    // has been cleared, it is bought again.
    if (id == _duplicatedItemId) return;
    Purchase(Menu::ShopPurchaseDiamond, entry);
    _duplicatedItemId = id;
    StartRoutine(ResetCheckDuplicateValueLater());
}

// Suspends without blocking the caller, then empties the remembered id.
engine::Routine BuyProductPopUp::ResetCheckDuplicateValueLater() {
    co_await engine::Wait::GameSeconds(kRepeatGuardSeconds);
    ResetCheckDuplicateValue();
}

void BuyProductPopUp::SetBuyProductPopUpCash(M::EconomyBundle<M::EconomyCash>& entry) {
    // The repeat guard covers diamond bundles only; here each affordable call raises a purchase.
    if (Affordable(entry)) Purchase(Menu::ShopPurchaseCash, entry);
}

void BuyProductPopUp::SetBuyProductPopUpBundle(M::EconomyBundle<M::IEconomyItem>& entry) {
    if (Affordable(entry)) Purchase(Menu::ShopPurchaseBundle, entry);
}

void BuyProductPopUp::SetBuyProductPopUpBoost(M::EconomyItem<M::IEconomyItem>& entry) {
    if (Affordable(entry)) Purchase(Menu::ShopPurchaseBoost, entry);
}

void BuyProductPopUp::SetBuyProductPopUpCharacter(M::EconomyItem<M::EconomyCharacter>& entry) {
    if (Affordable(entry)) Purchase(Menu::ShopPurchaseCharacter, entry);
}

}  // namespace Jov
