/*
 * Hides the status readouts whenever the panel is enabled and, on each ShowGamePlayPanel event,
 * takes up the backend's current game profile, keeping the earlier one while there is no backend.
 */
#include "ui/gameplay/DashboardMiniPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileGame.h"

namespace Jov {

void DashboardMiniPanel::OnEnabled() {
    if (statusGroup) statusGroup->setOpacity(0);
    _hooks.Add(Events::UIGamePlay::ShowGamePlayPanel, {this, &DashboardMiniPanel::ShowGamePlayPanel});
}

void DashboardMiniPanel::OnDisabled() { _hooks.RemoveAll(); }

void DashboardMiniPanel::ShowGamePlayPanel() {
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
}

}  // namespace Jov
