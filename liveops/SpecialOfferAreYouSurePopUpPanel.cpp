/*
 * Binds the confirmation's two buttons each time its show event is raised, with true or false
 * alike. Both listeners go through shared instances: closing lowers the pop-up and then closes the
 * offer, buying runs the offer panel's own purchase.
 */
#include "liveops/SpecialOfferAreYouSurePopUpPanel.h"

#include "core/events/groups/UICommon.h"
#include "liveops/SpecialOfferPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void SpecialOfferAreYouSurePopUpPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowSpecialOfferAreYouSurePopUpPanel, {this, &SpecialOfferAreYouSurePopUpPanel::BindButtons});
}

void SpecialOfferAreYouSurePopUpPanel::BindButtons(bool) {
    if (closeButton) {
        // Cleared first, so repeated raises leave a single listener.
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([] {
            Events::UICommon::ShowSpecialOfferAreYouSurePopUpPanel.Call(false);
            if (UIManagerMenu::Instance) UIManagerMenu::Instance->CloseSpecialOffer();
        });
    }
    if (buyButton) {
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([] {
            if (SpecialOfferPanel::Instance) SpecialOfferPanel::Instance->BuyButtonFunction();
        });
    }
}

}  // namespace Jov
