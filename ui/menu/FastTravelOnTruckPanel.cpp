/*
 * Wires the two buttons shown over an interrupted mission: accept hands over to the game manager,
 * no fades in the continue panel. A mission reset takes this panel away.
 */
#include "ui/menu/FastTravelOnTruckPanel.h"

#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(FastTravelOnTruckPanel, engine::Component, acceptButton, noButton, continueMissionPanel);

void FastTravelOnTruckPanel::OnEnabled() {
    _hooks.Add(Events::PlayFab::OnMissionReset, {this, &FastTravelOnTruckPanel::OnMissionReset});
    _controls.Click(acceptButton, {this, &FastTravelOnTruckPanel::OnAccept});
    _controls.Click(noButton, {this, &FastTravelOnTruckPanel::OnNo});
}

void FastTravelOnTruckPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void FastTravelOnTruckPanel::OnMissionReset() {
    // Passes 0 where OnNo passes its 0.2 second fade time, so the panel goes at once.
    PanelActivator::DeActivePanelWithFade(gameObject().Get<engine::PanelGroup>(), 0, 0);
}

void FastTravelOnTruckPanel::OnAccept() {
    // Without a game manager the press does nothing.
    if (GameManager::Instance) GameManager::Instance->ContinueMission();
}

void FastTravelOnTruckPanel::OnNo() {
    if (continueMissionPanel) PanelActivator::ActivePanelWithFade(continueMissionPanel, kFadeSeconds, 0);
}

}  // namespace Jov
