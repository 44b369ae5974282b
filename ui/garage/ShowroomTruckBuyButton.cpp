/*
 * Binds a button to a truck id and keeps that id, not the catalogue entry, between calls. Binding
 * and pressing each look the entry up again, so a press works with the price the catalogue holds
 * at that moment.
 */
#include "ui/garage/ShowroomTruckBuyButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/PriceCheck.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/ShowroomPurchase.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(ShowroomTruckBuyButton, engine::Component, ItemId, priceText, currencyImage, button);

void ShowroomTruckBuyButton::Set(const std::string& itemId) {
    ItemId = itemId;
    gameObject().setName(itemId);
    const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(itemId);
    // Nothing to buy: no price to show and no press to offer.
    if (!entry || !PriceCheck::Purchasable(entry->SalePrice.get())) {
        gameObject().SetActive(false);
        return;
    }
    // An earlier truck without a price may have hidden the object, so a purchasable one has to
    // show it again.
    gameObject().SetActive(true);
    if (UIManager::Instance && currencyImage)
        UIManager::Instance->SetCurrencySpriteAsync(entry->SalePrice->CurrencyCode, currencyImage.get());
    UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, priceText.get());
    if (!button) return;
    // Without this, binding three trucks in turn would make one press run the purchase three
    // times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener({this, &ShowroomTruckBuyButton::CallBuyTruckForMe});
}

void ShowroomTruckBuyButton::CallBuyTruckForMe() {
    const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(ItemId);
    if (!entry || !entry->SalePrice) return;
    // Redraws the price that is about to be passed on, which may differ from the one drawn in Set.
    UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, priceText.get());
    ShowroomPurchase::BuyForYourself(*entry);
}

}  // namespace Jov
