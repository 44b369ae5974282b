#include "ui/menu/MainMenuPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/LoadingPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void MainMenuPanel::OnEnabled() {
    if (!myCanvasGroup) myCanvasGroup = gameObject().Get<engine::PanelGroup>();
    Events::UIMenu::ShowMainMenuPanel += {this, &MainMenuPanel::OnShowMainMenuPanel};
    Events::JovScene::SceneGridCurrentActivated += {this, &MainMenuPanel::OnSceneGridCurrentActivated};
    Events::GamePlay::GarageSpawnCompleted += {this, &MainMenuPanel::OnGarageSpawnCompleted};
    if (driveButton) driveButton->onClick.AddListener({this, &MainMenuPanel::OnDriveButton});
}

// A visit to the online lobby disables the screen and brings it back: every handler goes, so it comes back once.
void MainMenuPanel::OnDisabled() {
    Events::UIMenu::ShowMainMenuPanel -= {this, &MainMenuPanel::OnShowMainMenuPanel};
    Events::JovScene::SceneGridCurrentActivated -= {this, &MainMenuPanel::OnSceneGridCurrentActivated};
    Events::GamePlay::GarageSpawnCompleted -= {this, &MainMenuPanel::OnGarageSpawnCompleted};
    if (driveButton) driveButton->onClick.RemoveListener({this, &MainMenuPanel::OnDriveButton});
}

void MainMenuPanel::OnShowMainMenuPanel() {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = kMainMenu;
    StartRoutine(MainMenuCheck());
}

engine::Routine MainMenuPanel::MainMenuCheck() {
    co_await engine::Wait::Until([this] { return gridLoaded; });
    co_await engine::Wait::Until([this] { return garageSpawnCompleted; });
    if (currentPanel == "profile" || currentPanel == "gameModes" || currentPanel == "friends" ||
        currentPanel == "shop" || currentPanel == "mail") {
        menuTrackSpawned = true;
    } else if (!testbool) {
        Events::UIMenu::ShowMenuTruck.Call();
    }
    co_await engine::Wait::Until([this] { return menuTrackSpawned; });
    PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    const M::ProfileState state = general ? general->ProfileState : M::ProfileState::None;
    if (state == M::ProfileState::Tutorial) {
        StartRoutine(ShowMainMenuPanelTween());
    } else if (state == M::ProfileState::Done) {
        StartRoutine(ShowMainMenuPanelTween());
        Events::UIMenu::ShowMainMenuFadePanel.Call(false, 2.f);
    }
    currentPanel = kMainMenu;
}

engine::Routine MainMenuPanel::ShowMainMenuPanelTween() {
    co_await engine::Wait::Until([this] { return menuTrackSpawned; });
    Events::UIMenu::ShowMainMenuPanelTweenCompleted.Call();
    co_await engine::Wait::Until([this] { return myCanvasGroup && myCanvasGroup->interactable(); });
}

void MainMenuPanel::OnDriveButton() {
    engine::Tween::KillAll();
    StartRoutine(FreeDriveCo());
}

engine::Routine MainMenuPanel::FreeDriveCo() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->freeDriveFade) {
        menu->freeDriveFade->SetActive(true);
        PanelActivator::ActivePanelWithFade(menu->freeDriveFade->Get<engine::PanelGroup>(), kDriveFadeSeconds, 0);
    }
    co_await engine::Wait::GameSeconds(kDriveFadeSeconds);
    currentPanel = "gameModes";
    if (UIManager::Instance && UIManager::Instance->loadingPanel) UIManager::Instance->loadingPanel->OpenLoadingPanel();
    co_await engine::Wait::GameSeconds(0.1);
    M::MissionData drive;
    drive.FromTargetType = M::FromTargetType::FreeDrive;
    Events::UIMenu::SelectFreeDrive.Call(drive);
    Events::UIMenu::StartFreeDrive.Call();
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateGeneralProfile();
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = "drivePanel";
}

ENGINE_COPYABLE_DEFINE(MainMenuPanel, engine::Component, currentPanel, lastPanel2, myCanvasGroup, driveButton,
                       testbool);

}  // namespace Jov
