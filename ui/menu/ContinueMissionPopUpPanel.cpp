/*
 * Connects the pop-up about an interrupted mission to the managers that act on the answer. While
 * it is enabled, three buttons and three backend or video events are hooked. Continuing goes to
 * the game manager, cancelling is announced as an event, and the video's part is handed to
 * LeaveMissionAd, whose ready placement is kept here.
 */
#include "ui/menu/ContinueMissionPopUpPanel.h"

#include "core/events/groups/Mediation.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profile/AdPlacementData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/LeaveMissionAd.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(ContinueMissionPopUpPanel, JovPanel, missionDetailsText, priceText, priceImage, videoIcon,
                       cancelButton, continueButton, closeButton, adPlacementData);

void ContinueMissionPopUpPanel::OnEnabled() {
    _hooks.Add(Events::Mediation::OnRewardedVideoAdClosed, {this, &ContinueMissionPopUpPanel::OnRewardedVideoAdClosed});
    _hooks.Add(Events::PlayFab::LeaveMissionAdReady, {this, &ContinueMissionPopUpPanel::OnLeaveMissionAdReady});
    _hooks.Add(Events::PlayFab::OnMissionReset, {this, &ContinueMissionPopUpPanel::OnMissionReset});
    _controls.Click(continueButton, {this, &ContinueMissionPopUpPanel::OnContinue});
    _controls.Click(closeButton, {this, &ContinueMissionPopUpPanel::OnClose});
    _controls.Click(cancelButton, {this, &ContinueMissionPopUpPanel::OnCancel});
}

void ContinueMissionPopUpPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ContinueMissionPopUpPanel::OnRewardedVideoAdClosed(M::AdPlacementData& placement) {
    LeaveMissionAd::OnRewardedVideoAdClosed(placement);
}

void ContinueMissionPopUpPanel::OnLeaveMissionAdReady() { adPlacementData = LeaveMissionAd::ReadyPlacement(); }

// A reset switches the object off as well, while OnClose only asks for the fade.
void ContinueMissionPopUpPanel::OnMissionReset() {
    gameObject().SetActive(false);
    PanelActivator::DeActivePanelWithFade(canvasGroup, kFadeSeconds, 0);
}

// Only passes the request on; the pop-up is not closed from here.
void ContinueMissionPopUpPanel::OnContinue() {
    if (GameManager::Instance) GameManager::Instance->ContinueMission();
}

void ContinueMissionPopUpPanel::OnClose() { PanelActivator::DeActivePanelWithFade(canvasGroup, kFadeSeconds, 0); }

void ContinueMissionPopUpPanel::OnCancel() {
    // Set before the event, so its listeners already find the flag. Without a spawn manager the
    // event still goes out.
    if (SpawnManager::Instance) SpawnManager::Instance->fromMenuSameTruck = true;
    Events::UIMenu::CancelContinueMission.Call(false);
}

}  // namespace Jov
