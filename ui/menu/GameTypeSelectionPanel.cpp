#include "ui/menu/GameTypeSelectionPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "models/profile/MissionData.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

// The online button has no handler here: the online lobby opens from the main menu's showcase.
void GameTypeSelectionPanel::OnEnabled() {
    if (FreeDriveBtn) FreeDriveBtn->onClick.AddListener({this, &GameTypeSelectionPanel::FreeDrive});
    if (MissionsPanelBtn) MissionsPanelBtn->onClick.AddListener({this, &GameTypeSelectionPanel::OnMissionsPanel});
    if (backButton) backButton->onClick.AddListener({this, &GameTypeSelectionPanel::OnBack});
}

void GameTypeSelectionPanel::OnDisabled() {
    if (FreeDriveBtn) FreeDriveBtn->onClick.RemoveAllListeners();
    if (MissionsPanelBtn) MissionsPanelBtn->onClick.RemoveAllListeners();
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void GameTypeSelectionPanel::FreeDrive() {
    M::MissionData drive;
    drive.FromTargetType = M::FromTargetType::FreeDrive;
    Events::UIMenu::SelectFreeDrive.Call(drive);
    Events::UIMenu::StartFreeDrive.Call();
}

void GameTypeSelectionPanel::OnMissionsPanel() {
    if (UIManagerMenu::Instance && UIManagerMenu::Instance->missionsPanel) UIManagerMenu::Instance->missionsPanel->SetActive(true);
    Events::UIMenu::ShowModeSelectionPanel.Call();
}

void GameTypeSelectionPanel::OnBack() { Events::UIMenu::ShowMainMenuPanel.Call(); }

ENGINE_COPYABLE_DEFINE(GameTypeSelectionPanel, engine::Component, FreeDriveBtn, MissionsPanelBtn, OnlinePanelBtn,
                       backButton);

}  // namespace Jov
