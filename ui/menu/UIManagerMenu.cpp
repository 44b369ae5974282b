/*
 * Runs the menu scene: brings it up, switches its panels, answers the back key and gives the view
 * back when a covering screen closes. OnEnabled hooks the events, OnStarted then sets up the scene
 * and announces it, and the world's answer arrives in OnSceneGridCurrentActivated, which may open
 * the main menu. Fading switches share activeCanvasGroup as the group now shown and
 * _switchesUnderWay as the count of unfinished fades. lastPanel names the page for OnBackKey, so
 * code that changes the page has to keep it in step. Screens that hide mainParent or turn the main
 * cameras off rely on their way back to restore both.
 */
#include "ui/menu/UIManagerMenu.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "core/managers/GameManager.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/ui/RectTransform.h"
#include "liveops/AnalyticController.h"
#include "platform/postfx/Blur.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraManager.h"
#include "presentation/QualityManager.h"
#include "tutorial/TutorialManager.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Button.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileGeneral.h"
#include "multiplayer/NetworkManager.h"
#include "models/profile/ProfileState.h"
#include "models/settings/GeneralSettings.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/QualityManager.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/ProfileRootPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

void SendButtonClick(const char* name) {
    if (AnalyticController::Instance) AnalyticController::Instance->SendEventButtonClick(name);
}

// Leaving out lastPanel2 keeps its old value rather than clearing it. That matters because
// BackToMainMenu reads it to decide whether the shop comes back.
void SetMainMenuPanels(const char* currentPanel, const char* lastPanel2 = nullptr) {
    MainMenuPanel* mainMenu = MainMenuPanel::Instance.get();
    if (!mainMenu) return;
    mainMenu->currentPanel = currentPanel;
    if (lastPanel2) mainMenu->lastPanel2 = lastPanel2;
}

}  // namespace

// Switches the main camera and, if its first child object carries a camera, that one too. Other
// children are not looked at, so a second camera must stay the first child to follow along.
void UIManagerMenu::EnableMainCameras(bool on) {
    engine::Camera* main = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (!main) return;
    main->setEnabled(on);
    const engine::GameObject& object = main->gameObject();
    if (object.ChildCount() == 0) return;
    if (auto* second = object.Child(0)->Get<engine::Camera>()) second->setEnabled(on);
}

void UIManagerMenu::OnStarted() {
    // Raised before any step that can make the world answer, and lowered after the last one. In
    // between, OnSceneGridCurrentActivated only notes that the main menu is wanted.
    _startStepsRunning = true;
    PlayFabManager* backend = PlayFabManager::Instance.get();
    // One owned pro pack is enough to hide the whole row of VIP buttons.
    if (backend && !backend->pfInventory.inventoryProPackList.empty())
        for (const auto& button : vipButtons)
            if (button) button->SetActive(false);
    engine::UnusedAssets::Free();
    StartRoutine(LiftCovers());
    // The menu is offline: a drive played online ends its connection here.
    using TorvenNet_::Management::General::NetworkManager;
    if (NetworkManager::Exists() && NetworkManager::Instance()->IsConnected) NetworkManager::Instance()->Disconnect();
    // The main menu is in the group list of HideAllPanel, so it has to be activated after this
    // call, not before.
    HideAllPanel();
    PanelActivator::ActivePanel(MainMenuPanel);
    if (auto* rect = topBar ? topBar->Get<engine::RectTransform>() : nullptr) rect->setAnchorOffset({0, kTopBarHiddenY});
    lastPanel = "mainMenu";
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (auto* effect = camera ? camera->gameObject().Get<platform::postfx::PostEffect>() : nullptr) {
        effect->contrast = kMenuContrast;
        effect->bloom = false;
        effect->saturation = kMenuSaturation;
    }
    // Counts menu starts across sessions: an unset key reads as 0, so the first start stores 1 and
    // the next one 2.
    engine::Prefs::SetInt(kMainGarageOpenedKey, engine::Prefs::GetInt(kMainGarageOpenedKey, 0) + 1);
    if (topBarWithProfile) topBarWithProfile->UpdateTopBar();
    if (SpawnManager::Instance) {
        // The selected truck id must be in place before OnShowMenuTruck below. A loaded profile
        // without a selected truck sets it to empty; without a loaded profile the spawn manager
        // keeps the id it had.
        if (backend && backend->pfProfile.profileGeneral)
            SpawnManager::Instance->stii = backend->pfProfile.profileGeneral->SelectedTruckInstanceId.value_or("");
        SpawnManager::Instance->OnShowMenuTruck();
        SpawnManager::Instance->ShowShowroomCharacter();
    }
    // The world may answer inside this very call. The handler then runs before the lines below
    // have set the speed unit and the quality, which is why it postpones the opening.
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
    // Without a backend or loaded settings the menu falls back to kilometres.
    const bool mph = backend && backend->pfSettings.generalSettings &&
                     backend->pfSettings.generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    // The factor converts kilometres to miles: 100 km/h times 0.62 gives 62 MPH, while in KMH the
    // figure stays 100. GameManager gets the same value so that both agree.
    mileMultiplier = mph ? 0.62f : 1.f;
    GameManager::mileMultiplier = mileMultiplier;
    if (QualityManager::Instance) QualityManager::Instance->InitQuality();
    currentUnitName = mph ? "MPH" : "KMH";
    // The figure is drawn at random for each start of the menu; it is not read from the network.
    randomPlayerCount = engine::Random::Int(14000, 28000);
    StartShowcase();
    StartRoutine(StopMenuOrbit());
    if (backend) backend->pfLeaderboard.UpdateStatics();
    // The flag falls before the postponed opening, so an event raised by that opening no longer
    // counts as part of the start.
    _startStepsRunning = false;
    if (_openMainMenuAfterStart) OpenMainMenuOnArrival();
}

// The panel is looked up after the wait, so one that registers itself during the starting frame is
// still found.
engine::Routine UIManagerMenu::StopMenuOrbit() {
    co_await engine::Wait::NextFrame();
    if (auto* mainMenu = Jov::MainMenuPanel::Instance.get()) mainMenu->StopRotateCamera();
}

// The covers stay up for a second while the start steps run beneath them. The error info manager
// is looked up after the wait, and without it there is nothing to close.
engine::Routine UIManagerMenu::LiftCovers() {
    co_await engine::Wait::GameSeconds(1);
    if (!UIManagerErrorInfo::Instance) co_return;
    UIManagerErrorInfo::Instance->CloseLoadingPanel();
    UIManagerErrorInfo::Instance->CloseFadePanel();
}

// Adds the look to the menu camera on high-end devices only; on the others the camera is left as
// it is.
void UIManagerMenu::AddPostEffect() {
    if (QualityManager::jovDeviceGeneration != JovDeviceGeneration::HighEndDevice || !menuCamera) return;
    menuCamera->gameObject().Require<platform::postfx::PostEffect>()->ApplyPreset("UICameraBeautify");
}

void UIManagerMenu::OnEnabled() {
    // This callback is one static slot, not a list: assigning it replaces whoever held it.
    // OnDisabled therefore compares before it clears.
    platform::colorpicker::HSVPicker::onMouseDownColorPicker = {this, &UIManagerMenu::UpdateTruckMaterial};
    AddShowcaseEvents();
    _hooks.Add(Events::UIMenu::ShowMainMenuFadePanel, {this, &UIManagerMenu::ShowMainMenuFadePanel});
    _hooks.Add(Events::UIMenu::ShowMainMenuPanelTweenCompleted, {this, &UIManagerMenu::ShowMainMenuPanelWithFade});
    // Despite the event's name, its handler leads back to the main menu, and without the tutorial
    // check that ShowMainMenuPanelWithFade makes.
    _hooks.Add(Events::UITutorial::ShowSelectMissionPanel, {this, &UIManagerMenu::ShowSelectMissionPanel});
    _hooks.Add(Events::UIMenu::ShowFreeDrivePanel, {this, &UIManagerMenu::OnShowFreeDrivePanel});
    _hooks.Add(Events::UIMenu::ShowFastTravelPanel, {this, &UIManagerMenu::OnShowFastTravelPanel});
    _hooks.Add(Events::UIMenu::ShowShowroomPanel, {this, &UIManagerMenu::OnShowShowroomPanel});
    _hooks.Add(Events::UIMenu::ShowModeSelectionPanel, {this, &UIManagerMenu::OnShowModeSelectionPanel});
    _hooks.Add(Events::UIMenu::ShowGameTypeSelectionPanel, {this, &UIManagerMenu::OnShowGameTypeSelectionPanel});
    _hooks.Add(Events::UIMenu::ShowMyTrucksUpgradePanel, {this, &UIManagerMenu::OnShowMyTrucksUpgradePanel});
    _hooks.Add(Events::UIMenu::ShowQuickMissionPanel, {this, &UIManagerMenu::OnShowQuickMissionPanel});
    _hooks.Add(Events::UIMenu::ShowTruckPassPanel, {this, &UIManagerMenu::OnShowTruckPassPanel});
    _hooks.Add(Events::UIMenu::ShowVipPanel, {this, &UIManagerMenu::OnShowVipPanel});
    _hooks.Add(Events::UIMenu::ShowSettingsPanel, {this, &UIManagerMenu::OnShowSettingsPanel});
    _hooks.Add(Events::UIMenu::ShowShopPanel, {this, &UIManagerMenu::OnShowShopPanel});
    _hooks.Add(Events::UIMenu::ShowFriendsPanel, {this, &UIManagerMenu::OnShowFriendsPanel});
    _hooks.Add(Events::UIMenu::ShowMailPanel, {this, &UIManagerMenu::OnShowMailPanel});
    _hooks.Add(Events::UIMenu::ShowProfileRootPanel, {this, &UIManagerMenu::OnShowProfileRootPanel});
    _hooks.Add(Events::UICommon::ShowDailyLoginPanel, {this, &UIManagerMenu::OnShowDailyLoginPanel});
    _hooks.Add(Events::UICommon::ShowLuckyPanel, {this, &UIManagerMenu::OnShowLuckyPanel});
    _hooks.Add(Events::JovScene::SceneGridCurrentActivated, {this, &UIManagerMenu::OnSceneGridCurrentActivated});
}

void UIManagerMenu::OnDisabled() {
    // Only our own handler goes: another menu root may have taken the callback since.
    auto& callback = platform::colorpicker::HSVPicker::onMouseDownColorPicker;
    if (callback == engine::Delegate<engine::Color>(this, &UIManagerMenu::UpdateTruckMaterial)) callback = {};
    RemoveShowcaseEvents();
    _hooks.RemoveAll();
}

// Nothing else reports the menu garage ready, and the main menu's entry check waits for it: the garage stands
// once the menu world has answered its first world-ready signal of this visit.
//
// That first answer usually comes before the menu load's completion, while the root game manager still holds
// the scene before the menu and so leaves the signal alone: then this manager opens the main menu itself, as
// the root would. A world that answers the handshake at once answers inside the start steps; the main menu
// then opens after the last step, so it never comes in before the unit, the quality and the leaderboard are
// set.
void UIManagerMenu::OnSceneGridCurrentActivated() {
    // The world can signal again after the first time; this flag keeps the garage from being
    // reported twice and the main menu from being opened over another page.
    if (_garageReported) return;
    _garageReported = true;
    Events::GamePlay::GarageSpawnCompleted.Call();
    // The root game manager already counts the menu as the current scene, so it reacts to the
    // signal itself. Going on here would open the main menu twice.
    if (GameManager::Instance && GameManager::Instance->currentJovSceneType == JovSceneType::MenuScene) return;
    if (_startStepsRunning)
        _openMainMenuAfterStart = true;
    else
        OpenMainMenuOnArrival();
}

// The fade panel comes first, with a duration of 0, so it stands at once and the main menu is
// opened behind it. The first event comes back to ShowMainMenuFadePanel through the hook set in
// OnEnabled.
void UIManagerMenu::OpenMainMenuOnArrival() {
    _openMainMenuAfterStart = false;
    Events::UIMenu::ShowMainMenuFadePanel.Call(true, 0.f);
    Events::UIMenu::ShowMainMenuPanel.Call();
}

// The menu truck stands with its front wheels turned.
void UIManagerMenu::OnFrame() {
    if (SpawnManager::Instance && SpawnManager::Instance->currentTruckPool) {
        if (const auto& truck = SpawnManager::Instance->currentTruckPool->RCC) truck->steerInput = kMenuTruckSteering;
    }
    if (engine::Input::GetKeyDown(engine::Key::Escape)) OnBackKey();
}

// Acts on the name in lastPanel. From the main menu the first press opens the quit popup and
// stores "quitpopup"; the second closes it and stores "mainMenu" again. For page names not handled
// here the press goes to OnEscapeButton, if a page has set it.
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

// Counts the switch as under way until the fade reports back. The callback holds a reference and
// tests it, since the menu can be gone by the time the fade ends; the count is touched only after
// that test.
void UIManagerMenu::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    ++_switchesUnderWay;
    const engine::Ref<UIManagerMenu> self(this);
    SubPanelFade::Switch(this, group, [self, group] {
        if (!self) return;
        --self->_switchesUnderWay;
        // The shop, profile and settings groups hide the world behind them, so the camera is told
        // to change what it draws. For other groups the event carries false, which also undoes an
        // earlier true.
        const bool coversView =
            group == self->ShopPanel || group == self->ProfileRootPanel || group == self->SettingsRootPanel;
        Events::Camera::CameraCullingMaskChange.Call(coversView);
    });
}

// Leaves the group shown before as it is, but the new one takes its place in activeCanvasGroup.
// HidePanelWithFade will therefore close the new group, not the one beneath.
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

// Two fades in a row: the current group goes out, and only then does the main menu come in. The
// count rises once and falls once on either path, at the end of the second fade or, with
// tutorialHold, at the end of the first. On hold activeCanvasGroup keeps the closed group and no
// camera event is sent.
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

// The tutorial's garage step keeps the main menu out until the tutorial brings it.
void UIManagerMenu::ShowMainMenuPanelWithFade() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const bool inTutorial = backend && backend->pfProfile.profileGeneral &&
                            backend->pfProfile.profileGeneral->ProfileState == M::ProfileState::Tutorial;
    // Both conditions are needed: a profile in the tutorial at another step gets its main menu,
    // and so does a finished profile whatever the local step says.
    const bool garageStep = TutorialManager::Instance &&
                            TutorialManager::Instance->currentTutorialLocalState == TutorialLocalState::GarageCreated;
    ReturnToMainMenu(inTutorial && garageStep);
}

void UIManagerMenu::ShowSelectMissionPanel() { ReturnToMainMenu(false); }

// Shows or lifts the cover. A duration of 0 or less puts it up without a fade, as on arrival in
// the menu; 0.5 would fade it in over half a second.
void UIManagerMenu::ShowMainMenuFadePanel(bool state, float duration) {
    if (state) {
        if (duration <= 0)
            PanelActivator::ActivePanel(MainMenuFadePanel);
        else
            PanelActivator::ActivePanelWithFade(MainMenuFadePanel, duration, 0);
        return;
    }
    PanelActivator::DeActivePanelWithFade(MainMenuFadePanel, duration, 0);
    // Sent right after the fade has been asked for, not from a completion callback, so listeners
    // must not take it to mean that the cover is fully gone.
    Events::UIGamePlay::OnFadePanelClosed.Call();
}

void UIManagerMenu::OnShowGameTypeSelectionPanel() {
    ShowPanelWithFade(ShowGameTypeSelectionPanel);
    // The cameras go off without waiting for the panel's fade, and they stay off until a way back
    // such as BackToMainMenu turns them on.
    EnableMainCameras(false);
}

void UIManagerMenu::OpenLuckyWheelPanel() {
    if (!luckyWheelPanel) return;
    if (luckyWheelPanel) luckyWheelPanel->SetActive(true);
    SendButtonClick("luckyWheel");
    Events::UICommon::ShowLuckyPanel.Call();
    if (mainParent) mainParent->SetActive(false);
    if (topBar) topBar->SetActive(false);
    const engine::Ref<engine::PanelGroup> wheel(luckyWheelPanel ? luckyWheelPanel->Get<engine::PanelGroup>() : nullptr);
    // Opacity starts at 0 because the object is already active; otherwise the wheel would show in
    // full for a moment before fading in.
    if (wheel) wheel->setOpacity(0);
    PanelActivator::ActivePanelWithFadeNonBlock(wheel, kOpenFadeSeconds, 0);
}

void UIManagerMenu::OpenSpecialOffer() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    // A player who already owns a special offer is not shown another one.
    if (backend && !backend->pfInventory.inventorySpecialOfferList.empty()) return;
    if (!SpecialOfferPanel) return;
    if (topBar) topBar->SetActive(false);
    if (SpecialOfferPanel) {
        SpecialOfferPanel->gameObject().SetActive(true);
        SpecialOfferPanel->setOpacity(0);
        PanelActivator::ActivePanelWithFadeNonBlock(SpecialOfferPanel, kOpenFadeSeconds, 0);
    }
    // An offer object left from an earlier opening is destroyed before the new one is made, so
    // they do not pile up. Creation has to come before the event below, or a panel inside the new
    // object could not hear it.
    if (const auto source = engine::BuiltIn::Load<engine::Template>(kSpecialOfferTemplate)) {
        if (specialOfferObject) engine::World::Destroy(specialOfferObject.get());
        specialOfferObject = engine::BuiltIn::Instantiate(source);
    }
    // The offer's own panel fills itself on the bus, which keeps this folder from including it.
    Events::UICommon::ShowSpecialOfferPanel.Call();
    if (mainParent) mainParent->SetActive(false);
    EnableMainCameras(false);
}

void UIManagerMenu::OpenShop() {
    if (!shopPanelNew) return;
    shopPanelNew->SetActive(true);
    SendButtonClick("topbarShop");
    Events::UIMenu::ShowShopPanel.Call();
    // The second argument records the shop as the page to return to: BackToMainMenu finds it in
    // lastPanel2 and reopens the shop instead of the main menu.
    SetMainMenuPanels("shop", "shop");
}

void UIManagerMenu::OpenProfilePanel() {
    if (profilePanel) profilePanel->SetActive(true);
    SendButtonClick("topbarProfile");
    Events::UIMenu::ShowProfileRootPanel.Call();
    SetMainMenuPanels("profile");
    lastPanel = "profilePanel";
}

// Undoes OpenProfilePanel step by step: blur and particles off, main menu faded in, cameras on,
// profile closed, top bar back. lastPanel is set to "mainMenu" at the end, so the next back key
// offers to quit.
void UIManagerMenu::BackToMenuFromProfile() {
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (auto* blur = camera ? camera->gameObject().Get<platform::postfx::Blur>() : nullptr) blur->setEnabled(false);
    Events::UIInitialize::UpdateCompanyStatUI.Call();
    if (const auto* root = profilePanel ? profilePanel->Get<Jov::ProfileRootPanel>() : nullptr; root && root->backgroundParticle)
        root->backgroundParticle->SetActive(false);
    if (mainParent) {
        const engine::Ref<engine::PanelGroup> group(mainParent->Get<engine::PanelGroup>());
        // Made transparent before it is activated, so the menu does not flash at full opacity
        // ahead of its fade.
        if (group) group->setOpacity(0);
        mainParent->SetActive(true);
        PanelActivator::ActivePanelWithFadeNonBlock(group, kOpenFadeSeconds, 0);
    }
    EnableMainCameras(true);
    if (profilePanel) PanelActivator::DeActivePanel(profilePanel->Get<engine::PanelGroup>());
    if (topBarWithProfile) {
        if (topBarWithProfile->profileButton) topBarWithProfile->profileButton->gameObject().SetActive(true);
        topBarWithProfile->ShowTopBar();
    }
    SetMainMenuPanels(MainMenuPanel::kMainMenu);
    BloomEffect();
    if (profilePanel) profilePanel->SetActive(false);
    lastPanel = "mainMenu";
}

// Returns true when it reopened the shop, and false when it went to the main menu or had no menu
// manager to work with. In the shop case neither the covering group nor the cameras are touched,
// so the caller has to deal with those itself.
bool UIManagerMenu::BackToMainMenu(const engine::Ref<engine::PanelGroup>& covering, engine::Ease fade) {
    UIManagerMenu* menu = Instance.get();
    // The qualified name is needed because the panel group member of the same name hides the class
    // here.
    Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    if (mainMenu && mainMenu->lastPanel2 == "shop") {
        if (menu && menu->shopPanelNew) menu->shopPanelNew->SetActive(true);
        mainMenu->currentPanel = "shop";
        return true;
    }
    if (!menu) return false;
    // Uses the remembered lock state rather than plain true, so the lock sign does not appear over
    // a truck that is unlocked.
    if (menu->carLockedParent) menu->carLockedParent->SetActive(menu->activeLocked);
    if (menu->mainParent) {
        const engine::Ref<engine::PanelGroup> group(menu->mainParent->Get<engine::PanelGroup>());
        if (group) group->setOpacity(0);
        menu->mainParent->SetActive(true);
        if (group) GroupFade::To(group, 1, kBackToMainMenuFadeSeconds).SetEase(fade);
    }
    EnableMainCameras(true);
    PanelActivator::DeActivePanel(covering);
    const TopBarWithProfilePanel* bar = menu->topBarWithProfile.get();
    // Matches lastPanel against the pages that can lie beneath: with "showroom" the profile button
    // is hidden and currentPanel becomes "showroom", with "mainMenu" the button is shown. A name
    // not in the table changes neither.
    for (const auto& [name, profileShown] : {std::pair{"mainMenu", true}, {"showroom", false}, {"company", false}}) {
        if (menu->lastPanel != name) continue;
        if (bar && bar->profileButton) bar->profileButton->gameObject().SetActive(profileShown);
        if (mainMenu) mainMenu->currentPanel = name;
    }
    return false;
}

// Reverses OpenSpecialOffer: what it hid or switched off comes back, and the offer object it
// created is destroyed.
void UIManagerMenu::CloseSpecialOffer() {
    if (topBar) topBar->SetActive(true);
    if (SpecialOfferPanel) SpecialOfferPanel->gameObject().SetActive(false);
    if (specialOfferObject) engine::World::Destroy(specialOfferObject.get());
    if (mainParent) mainParent->SetActive(true);
    EnableMainCameras(true);
}

void UIManagerMenu::OpenDailyLoginPanel() {
    if (!dailyLoginPanel) return;
    if (dailyLoginPanel) dailyLoginPanel->SetActive(true);
    SendButtonClick("dailyLogin");
    Events::UICommon::ShowDailyLoginPanel.Call();
    // OnBackKey has no case for this name, so while the login page is open the key goes to
    // OnEscapeButton.
    lastPanel = "dailyLogin";
}

void UIManagerMenu::OpenVipPanel() {
    if (!vipPanel) return;
    vipPanel->SetActive(true);
    Events::UIMenu::ShowVipPanel.Call();
}

// Works out which page the back key should act on from the locked panel names. A match in
// firstLockedPanel overrides the shop: with "shopPanel" last and "upgrade" first, lastPanel ends
// as "upgrade". If nothing matches, it falls back to the main menu and forgets lastLockedPanel;
// the avatar case returns early and leaves that name alone.
void UIManagerMenu::RestoreBackKeyState() {
    bool restored = false;
    const auto restore = [this, &restored](const char* page) {
        lastPanel = page;
        restored = true;
    };
    if (lastLockedPanel == "shopPanel") restore("shopPanel");
    if (firstLockedPanel == "customize") restore("customize");
    if (firstLockedPanel == "upgrade") restore("upgrade");
    if (firstLockedPanel == "avatar") {
        lastPanel = "avatar";
        return;
    }
    if (!restored) {
        lastPanel = MainMenuPanel::kMainMenu;
        lastLockedPanel.clear();
    }
}

// Run-time state such as _switchesUnderWay, _garageReported and the event hooks is not in this
// list. A new scene reference belongs here, next to the others.
ENGINE_COPYABLE_DEFINE(UIManagerMenu, engine::Component, lastPanel, colorPickerParent, ColorPicker, MainMenuPanel,
                       MainMenuFadePanel, FreeDrivePanel, QuickMissionPanel, CareerPanel, SpecialPanel, ShowroomPanel,
                       ModeSelectionPanel, TruckPassPanel, VipPanel, ShowGameTypeSelectionPanel, FastTravelPanel,
                       CompanyPanel, ProfileRootPanel, SettingsRootPanel, ShopPanel, FriendsPanel, MailPanel,
                       DailyLoginPanel, SpecialOfferPanel, LuckyPanel, quitPopup, MyTrucksUpgradePanel,
                       MyTrucksCustomizePanel, CreateRoutePanel, JoinRoutePanel, topBar, shopPanelNew, profilePanel,
                       dailyLoginPanel, proPackPanel, achievementPanel, watchToEarnPanel, followPanel, luckyWheelPanel,
                       missionsPanel, mainParent, freeDriveFade, vipButtons, vipPanel, cameraCenter, topBarWithProfile,
                       speedText, handlingText, offroadText, speedBar, handlingBar, offroadBar,
                       performanceBarsParent, companyRootPanel, menuCamera, carSpawnTransform,
                       characterSpawnPointList,
                       // the showcase
                       drivebuttonText1, drivebuttonText2, driveButtonTextParent, leftArrow, rightArrow,
                       carLoadingPanel, carLockedParent, driveButton, upgradeButton, customizeButton, avatarButton,
                       carButtons, carPriceCurrencyImage, carPriceText, showroomTruckBuyButton, myTrucksCustomizePaintPanel,
                       myTrucksCustomizeShopListPanel, carSelectPanel,
                       drivePanel, drivePanelBackground, freeroamButton, onlineButton, freeroamButtonPivot,
                       onlineButtonPivot, joinRoomPanel, mailPanel, settingsPanel, characterPanel);

}  // namespace Jov
