/*
 * Runs the offer from opening to purchase or leaving. The show event copies the backend's offers,
 * binds the buttons and claims the menu's back-key page; the back button then only raises the
 * confirmation event, which this panel answers by locking its content and showing the pop-up. A
 * purchase goes through BuyButtonFunction, which searches the list copied at opening, so the show
 * event has to come first.
 */
#include "liveops/SpecialOfferPanel.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void SpecialOfferPanel::OnCreated() {
    if (!Instance) Instance = this;
}

void SpecialOfferPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowSpecialOfferPanel, {this, &SpecialOfferPanel::ShowSpecialOfferPanel});
    _hooks.Add(Events::UICommon::ShowSpecialOfferAreYouSurePopUpPanel,
               {this, &SpecialOfferPanel::ShowSpecialOfferAreYouSurePopUpPanel});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &SpecialOfferPanel::BackKey});
}

// However the offer closed (left, or bought), the back key is the main menu's again.
void SpecialOfferPanel::OnDisabled() {
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    // The pop-up and the content lock are reset here, so an offer closed in mid-question takes
    // touches again when it next opens.
    PanelActivator::DeActivePanel(areYouSurePopUpPanel);
    if (offerContent) offerContent->setInteractable(true);
    // Only the offer's own page is replaced; a page another screen has set meanwhile stays.
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get(); menu && menu->lastPanel == kOfferPage)
        menu->lastPanel = MainMenuPanel::kMainMenu;
}

void SpecialOfferPanel::ShowSpecialOfferPanel() {
    if (carNameText) carNameText->setText(isAmericanTruck ? kAmericanTruckName : kEuropeanTruckName);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The copied vector shares ownership of its entries, so they outlive a change to the backend's
    // list; without a backend it is empty.
    specialOffer = backend ? backend->pfEconomy.specialOfferList : decltype(specialOffer){};
    if (backButton) {
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([] { Events::UICommon::ShowSpecialOfferAreYouSurePopUpPanel.Call(true); });
    }
    if (buyButton) {
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([this] { BuyButtonFunction(); });
    }
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) menu->lastPanel = kOfferPage;
}

void SpecialOfferPanel::BuyButtonFunction() {
    const std::string word = isAmericanTruck ? kAmericanOfferWord : kEuropeanOfferWord;
    for (const auto& offer : specialOffer) {
        // The first id holding the word wins, case-sensitively; null entries and missing ids are
        // passed over.
        if (!offer || offer->PurchaseItemId.value_or("").find(word) == std::string::npos) continue;
        const std::string id = offer->PurchaseItemId.value_or("");
        if (id.empty()) return;
        // An entry with no sale price is still sent, with a default-constructed currency.
        M::JovCurrency price = offer->SalePrice ? *offer->SalePrice : M::JovCurrency{};
        Events::UICommon::PurchaseSpecialOffer.Call(id, price);
        return;
    }
}

void SpecialOfferPanel::ShowSpecialOfferAreYouSurePopUpPanel(bool state) {
    if (offerContent) offerContent->setInteractable(!state);
    if (state)
        PanelActivator::ActivePopUpWithEffect(areYouSurePopUpPanel, kPopUpSeconds, 0);
    else
        PanelActivator::DeActivePopUpWithEffect(areYouSurePopUpPanel, kPopUpSeconds, 0);
}

// The back key asks first, as the back button does; asked already, it leaves.
void SpecialOfferPanel::BackKey() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || menu->lastPanel != kOfferPage) return;
    // An interactable pop-up means the question is already up.
    if (areYouSurePopUpPanel && areYouSurePopUpPanel->interactable()) {
        Events::UICommon::ShowSpecialOfferAreYouSurePopUpPanel.Call(false);
        menu->CloseSpecialOffer();
        return;
    }
    if (backButton) backButton->Fire();
}

}  // namespace Jov
