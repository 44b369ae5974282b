#include "ui/menu/UIManagerMenu.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "core/managers/GameManager.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileGeneral.h"
#include "models/settings/GeneralSettings.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void UIManagerMenu::OnStarted() {
    StartRoutine(LiftCovers());
    HideAllPanel();
    PanelActivator::ActivePanel(MainMenuPanel);
    lastPanel = "mainMenu";
    engine::Prefs::SetInt(kMainGarageOpenedKey, engine::Prefs::GetInt(kMainGarageOpenedKey, 0) + 1);
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (SpawnManager::Instance) {
        if (backend && backend->pfProfile.profileGeneral)
            SpawnManager::Instance->stii = backend->pfProfile.profileGeneral->SelectedTruckInstanceId.value_or("");
        SpawnManager::Instance->OnShowMenuTruck();
        SpawnManager::Instance->ShowShowroomCharacter();
    }
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
    const bool mph = backend && backend->pfSettings.generalSettings &&
                     backend->pfSettings.generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    mileMultiplier = mph ? 0.62f : 1.f;
    GameManager::mileMultiplier = mileMultiplier;
    currentUnitName = mph ? "MPH" : "KMH";
    randomPlayerCount = engine::Random::Int(14000, 28000);
    if (backend) backend->pfLeaderboard.UpdateStatics();
}

void UIManagerMenu::CarLoadFinished() {
    ++carLoadFinishedCalls;
    if (SpawnManager::Instance && carSpawnTransform) SpawnManager::Instance->currentTruckPool->SetPoint(carSpawnTransform.get());
}

engine::Routine UIManagerMenu::LiftCovers() {
    co_await engine::Wait::GameSeconds(1);
    if (!UIManagerErrorInfo::Instance) co_return;
    UIManagerErrorInfo::Instance->CloseLoadingPanel();
    UIManagerErrorInfo::Instance->CloseFadePanel();
}

void UIManagerMenu::OnEnabled() {
    platform::colorpicker::HSVPicker::onMouseDownColorPicker = {this, &UIManagerMenu::UpdateTruckMaterial};
    Events::UIMenu::ShowMainMenuFadePanel += {this, &UIManagerMenu::ShowMainMenuFadePanel};
    Events::UIMenu::ShowMainMenuPanelTweenCompleted += {this, &UIManagerMenu::ShowMainMenuPanelWithFade};
    Events::UITutorial::ShowSelectMissionPanel += {this, &UIManagerMenu::ShowSelectMissionPanel};
    Events::UIMenu::ShowFreeDrivePanel += {this, &UIManagerMenu::OnShowFreeDrivePanel};
    Events::UIMenu::ShowFastTravelPanel += {this, &UIManagerMenu::OnShowFastTravelPanel};
    Events::UIMenu::ShowShowroomPanel += {this, &UIManagerMenu::OnShowShowroomPanel};
    Events::UIMenu::ShowModeSelectionPanel += {this, &UIManagerMenu::OnShowModeSelectionPanel};
    Events::UIMenu::ShowGameTypeSelectionPanel += {this, &UIManagerMenu::OnShowGameTypeSelectionPanel};
    Events::UIMenu::ShowMyTrucksUpgradePanel += {this, &UIManagerMenu::OnShowMyTrucksUpgradePanel};
    Events::UIMenu::ShowQuickMissionPanel += {this, &UIManagerMenu::OnShowQuickMissionPanel};
    Events::UIMenu::ShowTruckPassPanel += {this, &UIManagerMenu::OnShowTruckPassPanel};
    Events::UIMenu::ShowVipPanel += {this, &UIManagerMenu::OnShowVipPanel};
    Events::UIMenu::ShowSettingsPanel += {this, &UIManagerMenu::OnShowSettingsPanel};
    Events::UIMenu::ShowShopPanel += {this, &UIManagerMenu::OnShowShopPanel};
    Events::UIMenu::ShowFriendsPanel += {this, &UIManagerMenu::OnShowFriendsPanel};
    Events::UIMenu::ShowMailPanel += {this, &UIManagerMenu::OnShowMailPanel};
    Events::UIMenu::ShowProfileRootPanel += {this, &UIManagerMenu::OnShowProfileRootPanel};
    Events::UICommon::ShowDailyLoginPanel += {this, &UIManagerMenu::OnShowDailyLoginPanel};
    Events::UICommon::ShowLuckyPanel += {this, &UIManagerMenu::OnShowLuckyPanel};
    Events::JovScene::SceneGridCurrentActivated += {this, &UIManagerMenu::OnSceneGridCurrentActivated};
}

void UIManagerMenu::OnDisabled() {
    // Only our own handler goes: another menu root may have taken the callback since.
    auto& callback = platform::colorpicker::HSVPicker::onMouseDownColorPicker;
    if (callback == engine::Delegate<engine::Color>(this, &UIManagerMenu::UpdateTruckMaterial)) callback = {};
    Events::UIMenu::ShowMainMenuFadePanel -= {this, &UIManagerMenu::ShowMainMenuFadePanel};
    Events::UIMenu::ShowMainMenuPanelTweenCompleted -= {this, &UIManagerMenu::ShowMainMenuPanelWithFade};
    Events::UITutorial::ShowSelectMissionPanel -= {this, &UIManagerMenu::ShowSelectMissionPanel};
    Events::UIMenu::ShowFreeDrivePanel -= {this, &UIManagerMenu::OnShowFreeDrivePanel};
    Events::UIMenu::ShowFastTravelPanel -= {this, &UIManagerMenu::OnShowFastTravelPanel};
    Events::UIMenu::ShowShowroomPanel -= {this, &UIManagerMenu::OnShowShowroomPanel};
    Events::UIMenu::ShowModeSelectionPanel -= {this, &UIManagerMenu::OnShowModeSelectionPanel};
    Events::UIMenu::ShowGameTypeSelectionPanel -= {this, &UIManagerMenu::OnShowGameTypeSelectionPanel};
    Events::UIMenu::ShowMyTrucksUpgradePanel -= {this, &UIManagerMenu::OnShowMyTrucksUpgradePanel};
    Events::UIMenu::ShowQuickMissionPanel -= {this, &UIManagerMenu::OnShowQuickMissionPanel};
    Events::UIMenu::ShowTruckPassPanel -= {this, &UIManagerMenu::OnShowTruckPassPanel};
    Events::UIMenu::ShowVipPanel -= {this, &UIManagerMenu::OnShowVipPanel};
    Events::UIMenu::ShowSettingsPanel -= {this, &UIManagerMenu::OnShowSettingsPanel};
    Events::UIMenu::ShowShopPanel -= {this, &UIManagerMenu::OnShowShopPanel};
    Events::UIMenu::ShowFriendsPanel -= {this, &UIManagerMenu::OnShowFriendsPanel};
    Events::UIMenu::ShowMailPanel -= {this, &UIManagerMenu::OnShowMailPanel};
    Events::UIMenu::ShowProfileRootPanel -= {this, &UIManagerMenu::OnShowProfileRootPanel};
    Events::UICommon::ShowDailyLoginPanel -= {this, &UIManagerMenu::OnShowDailyLoginPanel};
    Events::UICommon::ShowLuckyPanel -= {this, &UIManagerMenu::OnShowLuckyPanel};
    Events::JovScene::SceneGridCurrentActivated -= {this, &UIManagerMenu::OnSceneGridCurrentActivated};
}

// Nothing else reports the menu garage ready, and the main menu's entry check waits for it: the garage stands
// once the menu world has answered its first world-ready signal of this visit.
void UIManagerMenu::OnSceneGridCurrentActivated() {
    if (_garageReported) return;
    _garageReported = true;
    Events::GamePlay::GarageSpawnCompleted.Call();
}

void UIManagerMenu::OnFrame() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) OnBackKey();
}

void UIManagerMenu::OnBackKey() {
    if (lastPanel == "mainMenu") {
        PanelActivator::ActivePanelWithFade(quitPopup, kQuitPopupFadeSeconds, 0);
        lastPanel = "quitpopup";
    } else if (lastPanel == "drivePanel") {
        // The drive panel's own close comes with the showcase; the key only gives the main menu back.
        lastPanel = "mainMenu";
    } else if (lastPanel == "quitpopup") {
        PanelActivator::DeActivePanel(quitPopup);
        lastPanel = "mainMenu";
    } else if (!OnEscapeButton.IsEmpty()) {
        OnEscapeButton.Invoke();
    }
}

void UIManagerMenu::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    ++_switchesUnderWay;
    const engine::Ref<UIManagerMenu> self(this);
    SubPanelFade::Switch(this, group, [self, group] {
        if (!self) return;
        --self->_switchesUnderWay;
        const bool coversView =
            group == self->ShopPanel || group == self->ProfileRootPanel || group == self->SettingsRootPanel;
        Events::Camera::CameraCullingMaskChange.Call(coversView);
    });
}

void UIManagerMenu::ShowPanelWithFadeNoHide(const engine::Ref<engine::PanelGroup>& group) {
    activeCanvasGroup = group;
    PanelActivator::ActivePanelWithFade(group, kFadeSeconds, 0);
}

void UIManagerMenu::HidePanelWithFade(std::function<void()> callback) {
    SubPanelFade::Hide(activeCanvasGroup, std::move(callback));
}

void UIManagerMenu::HideAllPanel() {
    for (const auto* group :
         {&MainMenuPanel, &MainMenuFadePanel, &ShowroomPanel, &QuickMissionPanel, &CareerPanel, &SpecialPanel,
          &ModeSelectionPanel, &ProfileRootPanel, &SettingsRootPanel, &ShopPanel, &FriendsPanel, &MailPanel,
          &DailyLoginPanel, &LuckyPanel, &CompanyPanel, &TruckPassPanel, &VipPanel, &MyTrucksUpgradePanel,
          &MyTrucksCustomizePanel, &CreateRoutePanel, &JoinRoutePanel})
        PanelActivator::DeActivePanel(*group);
}

void UIManagerMenu::ReturnToMainMenu(bool tutorialHold) {
    ++_switchesUnderWay;
    const engine::Ref<UIManagerMenu> self(this);
    PanelActivator::DeActivePanelWithFade(activeCanvasGroup, kFadeSeconds, 0, [self, tutorialHold] {
        if (!self) return;
        if (tutorialHold) {
            --self->_switchesUnderWay;
            return;
        }
        self->activeCanvasGroup = self->MainMenuPanel;
        PanelActivator::ActivePanelWithFade(self->MainMenuPanel, kFadeSeconds, 0, [self] {
            if (self) --self->_switchesUnderWay;
            Events::Camera::CameraCullingMaskChange.Call(false);
        });
    });
}

// The tutorial's garage step keeps the main menu out until the tutorial brings it; the tutorial's local steps
// come with the tutorial, so no step holds it yet.
void UIManagerMenu::ShowMainMenuPanelWithFade() { ReturnToMainMenu(false); }

void UIManagerMenu::ShowSelectMissionPanel() { ReturnToMainMenu(false); }

void UIManagerMenu::ShowMainMenuFadePanel(bool state, float duration) {
    if (state) {
        if (duration <= 0)
            PanelActivator::ActivePanel(MainMenuFadePanel);
        else
            PanelActivator::ActivePanelWithFade(MainMenuFadePanel, duration, 0);
        return;
    }
    PanelActivator::DeActivePanelWithFade(MainMenuFadePanel, duration, 0);
    Events::UIGamePlay::OnFadePanelClosed.Call();
}

void UIManagerMenu::OpenDailyLoginPanel() {
    if (dailyLoginPanel) dailyLoginPanel->SetActive(true);
    Events::UICommon::ShowDailyLoginPanel.Call();
    lastPanel = "dailyLogin";
}

ENGINE_COPYABLE_DEFINE(UIManagerMenu, engine::Component, lastPanel, colorPickerParent, ColorPicker, MainMenuPanel,
                       MainMenuFadePanel, FreeDrivePanel, QuickMissionPanel, CareerPanel, SpecialPanel, ShowroomPanel,
                       ModeSelectionPanel, TruckPassPanel, VipPanel, ShowGameTypeSelectionPanel, FastTravelPanel,
                       CompanyPanel, ProfileRootPanel, SettingsRootPanel, ShopPanel, FriendsPanel, MailPanel,
                       DailyLoginPanel, SpecialOfferPanel, LuckyPanel, quitPopup, MyTrucksUpgradePanel,
                       MyTrucksCustomizePanel, CreateRoutePanel, JoinRoutePanel, dailyLoginPanel, proPackPanel,
                       achievementPanel, freeDriveFade, carSpawnTransform, characterSpawnPointList);

}  // namespace Jov
