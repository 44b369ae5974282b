/*
 * Runs the tow offer during a drive. While it is enabled, pay and watch clicks are passed on as
 * gameplay events, and the tow itself is left to their listeners.
 */
#include "ui/menu/TowTravelInGamePopupPanel.h"

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TowTravelInGamePopupPanel, TowOfferPopup, cancelButton);

void TowTravelInGamePopupPanel::OnEnabled() {
    _hooks.Add(Events::PlayFab::OnTow, {this, &TowTravelInGamePopupPanel::OnTow});
    _controls.Click(payButton, {this, &TowTravelInGamePopupPanel::Pay});
    _controls.Click(watchButton, {this, &TowTravelInGamePopupPanel::Watch});
    _controls.Click(cancelButton, {this, &TowTravelInGamePopupPanel::Cancel});
}

void TowTravelInGamePopupPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Neither pay nor watch hides the offer; it goes when `OnTow` arrives, without the timed pop-up
// effect that cancel uses.
void TowTravelInGamePopupPanel::OnTow() { PanelActivator::DeActivePanel(gameObject().Get<engine::PanelGroup>()); }
void TowTravelInGamePopupPanel::Pay() { Events::UIGamePlay::BuyUseTow.Call(); }
void TowTravelInGamePopupPanel::Watch() { Events::UIGamePlay::TowVideo.Call(); }

void TowTravelInGamePopupPanel::Cancel() { HideWithPopUpEffect(); }

}  // namespace Jov
