#include "ui/menu/TowTravelMenuPopupPanel.h"

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TowTravelMenuPopupPanel, TowOfferPopup, priceText);

void TowTravelMenuPopupPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowMyTrucksTowPopUpPanel,
               {this, &TowTravelMenuPopupPanel::OnShowMyTrucksTowPopUpPanel});
    _hooks.Add(Events::PlayFab::OnMenuTow, {this, &TowTravelMenuPopupPanel::OnMenuTow});
    _controls.Click(watchButton, {this, &TowTravelMenuPopupPanel::Watch});
}

void TowTravelMenuPopupPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The pay listener comes with each show request, not with enabling, so it is taken off here by hand.
    if (payButton) payButton->onClick.RemoveListener({this, &TowTravelMenuPopupPanel::PayDisabled});
}

// Paying for a tow from the menu is not offered: the pay button keeps one listener that does nothing.
void TowTravelMenuPopupPanel::OnShowMyTrucksTowPopUpPanel() {
    if (!payButton) return;
    payButton->onClick.RemoveAllListeners();
    payButton->onClick.AddListener({this, &TowTravelMenuPopupPanel::PayDisabled});
}

void TowTravelMenuPopupPanel::OnMenuTow() { HideWithPopUpEffect(); }

void TowTravelMenuPopupPanel::Watch() { Events::UIGamePlay::TowMenuVideo.Call(); }

}  // namespace Jov
