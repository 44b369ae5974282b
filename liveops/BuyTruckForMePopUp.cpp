/*
 * Fills a purchase pop-up for one truck from the showroom catalogue and passes a confirmed
 * purchase on. The show event stores the item id, and Confirm looks the truck up again by that id,
 * so no catalogue pointer is held between the two. Button listeners are added on each showing and
 * removed on disable.
 */
#include "liveops/BuyTruckForMePopUp.h"

#include "core/events/groups/UIMenu.h"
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

ENGINE_COPYABLE_DEFINE(BuyTruckForMePopUp, JovPanel, ItemId, truckImage, priceIcon, priceText, closeButton,
                       cancelButton, confirmButton);

void BuyTruckForMePopUp::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowBuyTruckForMePopUpPanel, {this, &BuyTruckForMePopUp::ShowBuyTruckForMePopUpPanel});
}

void BuyTruckForMePopUp::OnDisabled() {
    _hooks.RemoveAll();
    // Clears every listener on these buttons, including any that other code has added.
    for (const auto* button : {&closeButton, &confirmButton, &cancelButton})
        if (*button) (*button)->onClick.RemoveAllListeners();
}

void BuyTruckForMePopUp::ShowBuyTruckForMePopUpPanel(const std::string& itemId) {
    ItemId = itemId;
    gameObject().setName(itemId);
    if (const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(itemId)) {
        // Guards each use of SalePrice below. A truck that cannot be bought still gets its
        // picture, but the confirm button is disabled.
        const bool purchasable = PriceCheck::Purchasable(entry->SalePrice.get());
        if (UIManager::Instance && truckImage) UIManager::Instance->SetImageSpriteAsync(itemId, truckImage.get());
        if (purchasable) {
            if (UIManager::Instance && priceIcon)
                UIManager::Instance->SetCurrencySpriteAsync(entry->SalePrice->CurrencyCode, priceIcon.get());
            UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, priceText.get());
        }
        if (confirmButton) {
            // Without this, each showing would add another listener and one click would confirm
            // several times.
            confirmButton->onClick.RemoveAllListeners();
            confirmButton->onClick.AddListener({this, &BuyTruckForMePopUp::Confirm});
            confirmButton->setInteractable(purchasable);
        }
    } else {
        // An id the catalogue does not know hides the whole pop-up.
        gameObject().SetActive(false);
    }
    for (const auto* button : {&closeButton, &cancelButton}) {
        if (!*button) continue;
        (*button)->onClick.RemoveAllListeners();
        (*button)->onClick.AddListener({this, &BuyTruckForMePopUp::ClosePopups});
    }
}

// Does nothing when the stored id is no longer in the catalogue.
void BuyTruckForMePopUp::Confirm() {
    if (const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(ItemId))
        ShowroomPurchase::BuyForYourself(*entry);
}

// Only raises the event; the pop-up does not hide itself here.
void BuyTruckForMePopUp::ClosePopups() { Events::UIMenu::OnShowroomClosePopups.Call(); }

}  // namespace Jov
