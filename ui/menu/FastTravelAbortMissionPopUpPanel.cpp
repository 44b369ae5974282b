/*
 * Handles the events and buttons of the pop-up that offers to give up a running mission. Closing
 * it and a mission reset both lead to the same fade-out, while cancel is passed on as an event for
 * others to act on. The rewarded video is handled by LeaveMissionAd: this class forwards the
 * closed placement to it and takes the ready placement from it.
 */
#include "ui/menu/FastTravelAbortMissionPopUpPanel.h"

#include "core/events/groups/Mediation.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/profile/AdPlacementData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/LeaveMissionAd.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FastTravelAbortMissionPopUpPanel, engine::Component, priceText, cancelButton, closeButton,
                       adPlacementData);

// The show request has no effect yet: when and how this pop-up appears is the caller's to decide.
void FastTravelAbortMissionPopUpPanel::OnEnabled() {
    _hooks.Add(Events::Mediation::OnRewardedVideoAdClosed,
               {this, &FastTravelAbortMissionPopUpPanel::OnRewardedVideoAdClosed});
    _hooks.Add(Events::PlayFab::LeaveMissionAdReady, {this, &FastTravelAbortMissionPopUpPanel::OnLeaveMissionAdReady});
    // The reset event shares the close button's handler, so the pop-up does not outlast the
    // mission it asks about.
    _hooks.Add(Events::PlayFab::OnMissionReset, {this, &FastTravelAbortMissionPopUpPanel::FadeOut});
    _hooks.Add(Events::UIMenu::ShowFastTravelAbortMissionPopUpPanel,
               {this, &FastTravelAbortMissionPopUpPanel::OnShowFastTravelAbortMissionPopUpPanel});
    _controls.Click(closeButton, {this, &FastTravelAbortMissionPopUpPanel::FadeOut});
    _controls.Click(cancelButton, {this, &FastTravelAbortMissionPopUpPanel::OnCancel});
}

void FastTravelAbortMissionPopUpPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void FastTravelAbortMissionPopUpPanel::OnRewardedVideoAdClosed(M::AdPlacementData& placement) {
    LeaveMissionAd::OnRewardedVideoAdClosed(placement);
}

// The event carries no placement, so it is fetched from LeaveMissionAd; a later ready event
// replaces the one held.
void FastTravelAbortMissionPopUpPanel::OnLeaveMissionAdReady() { adPlacementData = LeaveMissionAd::ReadyPlacement(); }

void FastTravelAbortMissionPopUpPanel::FadeOut() {
    // The panel group is looked up on this object at each fade, as the class keeps no reference to
    // it.
    PanelActivator::DeActivePanelWithFade(gameObject().Get<engine::PanelGroup>(), kFadeSeconds, 0);
}

// Cancel only raises the event, with false; it does not start the fade itself as the close button
// does.
void FastTravelAbortMissionPopUpPanel::OnCancel() { Events::UIMenu::CancelContinueMission.Call(false); }

}  // namespace Jov
