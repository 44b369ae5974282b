#include "ui/menu/TowTravelMenuPopupPanel.h"

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

namespace {
constexpr float kPopUpDuration = 0.4f;
}  // namespace

ENGINE_COPYABLE_DEFINE(TowTravelMenuPopupPanel, engine::Component, watchButton, payButton, priceText);

void TowTravelMenuPopupPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowMyTrucksTowPopUpPanel,
               {this, &TowTravelMenuPopupPanel::OnShowMyTrucksTowPopUpPanel});
    _hooks.Add(Events::PlayFab::OnMenuTow, {this, &TowTravelMenuPopupPanel::OnMenuTow});
    if (watchButton) watchButton->onClick.AddListener({this, &TowTravelMenuPopupPanel::Watch});
}

void TowTravelMenuPopupPanel::OnDisabled() {
    _hooks.RemoveAll();
    if (watchButton) watchButton->onClick.RemoveListener({this, &TowTravelMenuPopupPanel::Watch});
    if (payButton) payButton->onClick.RemoveListener({this, &TowTravelMenuPopupPanel::PayDisabled});
}

// Paying for a tow from the menu is not offered: the pay button keeps one listener that does nothing.
void TowTravelMenuPopupPanel::OnShowMyTrucksTowPopUpPanel() {
    if (!payButton) return;
    payButton->onClick.RemoveAllListeners();
    payButton->onClick.AddListener({this, &TowTravelMenuPopupPanel::PayDisabled});
}

void TowTravelMenuPopupPanel::OnMenuTow() {
    PanelActivator::DeActivePopUpWithEffect(gameObject().Get<engine::PanelGroup>(), kPopUpDuration, 0);
}

void TowTravelMenuPopupPanel::Watch() { Events::UIGamePlay::TowMenuVideo.Call(); }

}  // namespace Jov
