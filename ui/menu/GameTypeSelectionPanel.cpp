/*
 * Turns the buttons of the game-type page into menu events. A free drive is first selected with
 * its mission record and then started, while the missions and back buttons open other pages.
 * FastTravelFreeDrive is not tied to a button here; it selects a drive too, but goes on to the
 * fast-travel event instead of the start.
 */
#include "ui/menu/GameTypeSelectionPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGame.h"
#include "ui/menu/FreeDriveMission.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

// The online button has no handler here: the online lobby opens from the main menu's showcase.
void GameTypeSelectionPanel::OnEnabled() {
    _controls.Click(FreeDriveBtn, {this, &GameTypeSelectionPanel::FreeDrive});
    _controls.Click(MissionsPanelBtn, {this, &GameTypeSelectionPanel::OnMissionsPanel});
    _controls.Click(backButton, {this, &GameTypeSelectionPanel::OnBack});
}

void GameTypeSelectionPanel::OnDisabled() {
    _controls.RemoveAll();
}

void GameTypeSelectionPanel::FreeDrive() {
    // No city is given, so the record's FromCity is None.
    M::MissionData drive = FreeDriveMission();
    Events::UIMenu::SelectFreeDrive.Call(drive);
    Events::UIMenu::StartFreeDrive.Call();
}

void GameTypeSelectionPanel::FastTravelFreeDrive(M::CityType city) {
    M::MissionData drive = FreeDriveMission(city);
    // Without a cached game profile the update is skipped, yet both events still go out.
    if (PlayFabManager::Instance && PlayFabManager::Instance->pfProfile.profileGame) {
        PlayFabManager::Instance->pfProfile.profileGame->FromTargetType = M::FromTargetType::FreeDrive;
        PlayFabManager::Instance->pfProfile.UpdateGameProfile("Fast Travel");
    }
    Events::UIMenu::SelectFreeDrive.Call(drive);
    // Takes the place of StartFreeDrive on this path and carries the same city as the selected
    // record.
    Events::UIGamePlay::BuyUseFastTravel.Call(city);
}

void GameTypeSelectionPanel::OnMissionsPanel() {
    // The event below goes out whether or not there was a panel to activate.
    if (UIManagerMenu::Instance && UIManagerMenu::Instance->missionsPanel) UIManagerMenu::Instance->missionsPanel->SetActive(true);
    Events::UIMenu::ShowModeSelectionPanel.Call();
}

void GameTypeSelectionPanel::OnBack() { Events::UIMenu::ShowMainMenuPanel.Call(); }

ENGINE_COPYABLE_DEFINE(GameTypeSelectionPanel, engine::Component, FreeDriveBtn, MissionsPanelBtn, OnlinePanelBtn,
                       backButton);

}  // namespace Jov
