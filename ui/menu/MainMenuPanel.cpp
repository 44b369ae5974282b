/*
 * Runs the garage's main menu: its entry, its badges and button rules, the way into the other
 * screens, and the finger-driven orbit around the truck. A show event closes the pop-ups and
 * starts MainMenuCheck, which waits on gridLoaded, garageSpawnCompleted and menuTrackSpawned
 * before ShowMainMenuPanelTween brings the menu in. Event handlers here set the first two flags,
 * so the order in which the signals arrive does not matter. Buttons that open a screen usually
 * activate it first, then raise its show event and record its name in UIManagerMenu. Longer
 * changes, such as the drive, the return to the garage and the company page, are routines timed
 * against a fade or a loading cover.
 */
#include "ui/menu/MainMenuPanel.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/AnalyticController.h"
#include "core/scene/MenuManager.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "liveops/MediationManager.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/DailyLogin.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ProfileState.h"
#include "models/values/JovTimeData.h"
#include "platform/postfx/Blur.h"
#include "platform/postfx/PostEffect.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "presentation/SoundManager.h"
#include "truck/LensFlareSpawner.h"
#include "truck/LightsController.h"
#include "truck/VehicleController.h"
#include "ui/framework/LoadingPanel.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/FreeDriveMission.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"
#include "world/JovSceneManager.h"

namespace Jov {

using screen_parts::SetActive;

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The lights of the truck on show in the menu, when that truck can drive.
LightsController* MenuTruckLights() {
    // Every link can be missing, and a pooled truck without RCC gives null as well; the caller
    // then leaves the lamps alone.
    SpawnManager* spawner = SpawnManager::Instance.get();
    if (!spawner || !spawner->currentTruckPool || !spawner->currentTruckPool->RCC) return nullptr;
    return spawner->currentTruckPool->RCC->lightsController.get();
}

PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

M::ProfileState CurrentProfileState() {
    const PlayFabManager* backend = Backend();
    // Mixing the member with nullptr makes the conditional produce a temporary, which the const
    // reference keeps alive to the end of the function. The same pattern is used for the other
    // profile and content parts below.
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    // A missing backend or general profile reads as None, and for None MainMenuCheck starts
    // neither the entry tween nor the daily login.
    return general ? general->ProfileState : M::ProfileState::None;
}

// One entry of any kind in the pro pack list counts as owning it. Without a backend the answer is
// false, so the button stays usable and the offer can still open.
bool OwnsProPack() { return Backend() && !Backend()->pfInventory.inventoryProPackList.empty(); }

void SetMenuLastPanel(const char* name) {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = name;
}

// The menu truck card beside the truck, which the garage's screens and the character page cover.
void ShowPerformanceBars(bool show) {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->performanceBarsParent) menu->performanceBarsParent->SetActive(show);
}

// The game environment's sky in use; there is none outside the game scene.
platform::sky::Sky* GameSky() {
    return EnvironmentManagerGame::Instance ? EnvironmentManagerGame::Instance->todSkyGame.get() : nullptr;
}

void SendButtonClick(const char* name) {
    if (AnalyticController::Instance) AnalyticController::Instance->SendEventButtonClick(name);
}

void RequestInterstitial() {
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
}

engine::Ref<engine::PanelGroup> CameraFadePanel() {
    return CameraManager::Instance ? CameraManager::Instance->FadePanel : engine::Ref<engine::PanelGroup>{};
}

engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

// The main camera's picture settings, when it carries them.
platform::postfx::PostEffect* MainCameraPostEffect() {
    engine::Camera* camera = MainCamera();
    return camera ? camera->gameObject().Get<platform::postfx::PostEffect>() : nullptr;
}

void SetFocusDistance(float metres) {
    if (auto* effect = MainCameraPostEffect()) effect->focusDistance = metres;
}

bool BadgeRule(std::string_view key) { return RedDotUIManager::Instance && RedDotUIManager::Instance->GetRedDotStatus(key); }

// The badges' clock, so the button and its badge agree on the day.
M::JovTimeData::DateTime UtcNow() {
    if (RedDotUIManager::Instance && RedDotUIManager::Instance->utcNow) return RedDotUIManager::Instance->utcNow();
    // The clock is cut to whole milliseconds to fit DateTime, the type the campaign's start and
    // end are compared in.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// The daily-login campaign in force, or none.
const M::DailyLogin* ActiveDailyLogin() {
    const PlayFabManager* backend = Backend();
    const auto& content = backend ? backend->pfContent.contentDailyLogin : nullptr;
    if (!content || !content->dailyLoginList) return nullptr;
    // The first campaign carrying the active id wins. The pointer returned still belongs to the
    // content's list, so callers use it at once and must not keep it across a wait, when the
    // content could be replaced.
    for (const auto& campaign : *content->dailyLoginList)
        if (campaign && campaign->dailyLoginId == content->activeDailyLoginId) return campaign.get();
    return nullptr;
}

}  // namespace

// ---- enable and disable ----

void MainMenuPanel::OnEnabled() {
    // A group wired in the scene is kept; the lookup on the own object is only the fallback, and
    // canvasGroup takes the same group when it is empty.
    if (!myCanvasGroup) myCanvasGroup = gameObject().Get<engine::PanelGroup>();
    if (!canvasGroup) canvasGroup = myCanvasGroup;
    // Subscriptions go through _hooks and clicks through _controls, because those two are what
    // OnDisabled empties. A handler added any other way would outlive the disable and be added
    // again at the next enable.
    _hooks.Add(Events::UIMenu::ShowMainMenuPanel, {this, &MainMenuPanel::OnShowMainMenuPanel});
    _hooks.Add(Events::UIMenu::ShowFollowUsPanel, {this, &MainMenuPanel::OnShowFollowUsPanel});
    _hooks.Add(Events::UIMenu::ShowSteamDirectPanel, {this, &MainMenuPanel::OnShowSteamDirectPanel});
    _hooks.Add(Events::UICommon::ShowWatchToEarnPanel, {this, &MainMenuPanel::OnShowWatchToEarnPanel});
    _hooks.Add(Events::UICommon::CloseWatchToEarnPanel, {this, &MainMenuPanel::OnCloseWatchToEarnPanel});
    _hooks.Add(Events::UICommon::ShowProPackPanel, {this, &MainMenuPanel::OnShowProPackPanel});
    _hooks.Add(Events::UICommon::CloseProPackPanel, {this, &MainMenuPanel::OnCloseProPackPanel});
    _hooks.Add(Events::UICommon::CloseLuckyPanel, {this, &MainMenuPanel::OnCloseLuckyPanel});
    _hooks.Add(Events::UIMenu::OnSocialMediaFollowed, {this, &MainMenuPanel::FollowUsButtonRule});
    _hooks.Add(Events::PlayFab::OnDailyLoginRewardClaimed, {this, &MainMenuPanel::OnDailyLoginRewardClaimed});
    _hooks.Add(Events::UIMenu::ProPackBought, {this, &MainMenuPanel::ProPackButtonRule});
    _hooks.Add(Events::UIMenu::LevelUpClose, {this, &MainMenuPanel::OnLevelUpClose});
    _hooks.Add(Events::PlayFab::OnMissionReset, {this, &MainMenuPanel::OnMissionReset});
    _hooks.Add(Events::UIInitialize::UpdateCompanyStatUI, {this, &MainMenuPanel::OnUpdateCompanyStatUI});
    _hooks.Add(Events::JovScene::SceneGridCurrentActivated, {this, &MainMenuPanel::OnSceneGridCurrentActivated});
    _hooks.Add(Events::GamePlay::GarageSpawnCompleted, {this, &MainMenuPanel::OnGarageSpawnCompleted});
    _controls.Click(driveButton, {this, &MainMenuPanel::OnDriveButton});
    _controls.Click(customizeButton, {this, &MainMenuPanel::OnCustomizeButton});
    _controls.Click(upgradeButton, {this, &MainMenuPanel::OnUpgradeButton});
    _controls.Click(avatarButton, {this, &MainMenuPanel::OnAvatarButton});
    _controls.Click(specialOfferButton, {this, &MainMenuPanel::OnSpecialOfferButton});
    _controls.Click(luckyWheelButton, {this, &MainMenuPanel::OnLuckyWheelButton});
    _controls.Click(dailyLoginButton, {this, &MainMenuPanel::OnDailyLoginButton});
    _controls.Click(watchEarnButton, {this, &MainMenuPanel::OnWatchEarnButton});
    _controls.Click(followUsButton, {this, &MainMenuPanel::OnFollowUsButton});
    _controls.Click(proPackButton, {this, &MainMenuPanel::OnProPackButton});
    _controls.Click(backToGarageButton, {this, &MainMenuPanel::OnBackToGarageButton});
    _controls.Click(companyButton, {this, &MainMenuPanel::OpenCompany});
    if (TopBarWithProfilePanel::Instance) TopBarWithProfilePanel::Instance->SetRedDots();
    // While the screen is disabled it does not hear ProPackBought, so the button's state is worked
    // out afresh here.
    ProPackButtonRule();
}

// A visit to the online lobby disables the screen and brings it back: every handler goes, so it comes back once.
void MainMenuPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// ---- the main menu's show ----

void MainMenuPanel::OnShowMainMenuPanel() {
    // The camera and sky part must not keep the menu out: a failure there is logged and the show goes on.
    try {
        if (engine::Camera* camera = MainCamera()) {
            if (auto* blur = camera->gameObject().Get<platform::postfx::Blur>()) blur->setEnabled(false);
        }
        // Puts back the main menu's focus after the customise screen, which sets 8.
        SetFocusDistance(20);
        SetMenuLastPanel(kMainMenu);
        if (platform::sky::Sky* sky = GameSky()) sky->gameObject().SetActive(true);
        UIManagerMenu::EnableMainCameras(true);
        if (blackBackground) blackBackground->SetActive(false);
    } catch (const std::exception& failure) {
        // A throw skips the rest of the block above, but the pop-ups, the badges and the entry
        // check below still run.
        engine::Log::Error(failure.what());
    }
    // The array holds the members' addresses, so the refs are read in place. Closing them here
    // means that whatever the entry check opens later starts from a closed state.
    for (const auto* popup : {&newAchievementPopUpPanel, &newLevelUpPanel, &followUsPopUpPanel, &steamDirectPanel,
                              &continueMissionPopUpPanel, &watchToEarnPanel})
        PanelActivator::DeActivePanel(*popup);
    FollowUsButtonRule();
    // OnBackToGarageButton hides this button for the length of the return; showing the menu is
    // what brings it back.
    if (backToGarageButton) backToGarageButton->gameObject().SetActive(true);
    RefreshBadges();
    // The check can wait many frames for the garage, so it runs as a routine and the lines below
    // do not wait for it to finish.
    StartRoutine(MainMenuCheck());
    // Back on the main menu, the cameras no longer look at a showroom truck.
    CameraManager::showroom = false;
    FirstVisitHints();
}

void MainMenuPanel::OnSceneGridCurrentActivated() {
    gridLoaded = true;
    // The flag is up only after RestartToGarage found a world cell to bring back. Clearing it
    // before closing the panel makes this a one-time answer, so a later cell activation does not
    // close a loading panel raised for something else.
    if (returningToGarage) {
        returningToGarage = false;
        if (UIManagerErrorInfo::Instance) UIManagerErrorInfo::Instance->CloseLoadingPanel();
    }
    const PlayFabManager* backend = Backend();
    const auto& game = backend ? backend->pfProfile.profileGame : nullptr;
    if (game && game->MissionType == M::MissionType::FreeDrive && CameraManager::Instance &&
        CameraManager::Instance->loadingPanel)
        CameraManager::Instance->loadingPanel->SetActive(false);
}

// The garage is in place: a menu truck already standing is let go, so it settles on its wheels, held where
// it stands and facing as it does.
void MainMenuPanel::OnGarageSpawnCompleted() {
    garageSpawnCompleted = true;
    const EnvironmentManagerMenu* environment = EnvironmentManagerMenu::Instance.get();
    // If the truck has not been reported yet, nothing is released here, and the
    // garageSpawnCompleted flag set above is all this call leaves behind.
    if (!menuTrackSpawned || !environment || !environment->truckTransform) return;
    auto* body = environment->truckTransform->gameObject().Get<engine::Rigidbody>();
    if (!body) return;
    // With X, Z and the turn about the vertical axis frozen, the body can still drop, pitch and
    // roll, which is what settling needs. Its velocity is cleared before kinematic goes off, so no
    // earlier motion carries into the fall.
    body->constraints = engine::kFreezePositionX | engine::kFreezePositionZ | engine::kFreezeRotationY;
    body->setVelocity({});
    body->useGravity = true;
    body->kinematic = false;
}

void MainMenuPanel::FadePopUp(const engine::Ref<engine::PanelGroup>& group, bool show) {
    if (show)
        PanelActivator::ActivePanelWithFade(group, kPopUpFadeSeconds, 0);
    else
        PanelActivator::DeActivePanelWithFade(group, kPopUpFadeSeconds, 0);
}

void MainMenuPanel::OnLevelUpClose() { PanelActivator::DeActivePanel(newLevelUpPanel); }

void MainMenuPanel::OnMissionReset() {
    PanelActivator::DeActivePopUpWithEffect(continueMissionPopUpPanel, kPopUpEffectSeconds, 0);
}

// ---- rules ----

void MainMenuPanel::RefreshBadges() {
    // The daily login's badge is not set here: DailyLoginButtonRule sets it together with its
    // button.
    SetActive(companyButtonRedDot, BadgeRule("red_dot_main_menu_company_button_key"));
    SetActive(luckyWheelRedDot, BadgeRule(RedDotUIManager::kLuckyWheelKey));
    SetActive(watchToEarnRedDot, BadgeRule(RedDotUIManager::kWatchToEarnKey));
}

void MainMenuPanel::FollowUsButtonRule() {
    const PlayFabManager* backend = Backend();
    if (!backend || !followUsButton) return;
    const auto& followed = backend->pfProfile.profileSocialMedia;
    const auto& rules = backend->pfContent.contentSocialMediaFollow;
    // Only follows count: the backend lists every account from the start, each marked whether followed.
    std::size_t followedCount = 0;
    if (followed && followed->ProfileSocialMediaDataList)
        for (const auto& entry : *followed->ProfileSocialMediaDataList)
            if (entry && entry->IsFollow) ++followedCount;
    // A missing rule list counts as zero channels, and then even zero follows are enough to hide
    // the button.
    const std::size_t channelCount = rules && rules->socialMediaFollowRuleList ? rules->socialMediaFollowRuleList->size() : 0;
    // The button is only ever hidden here, not shown again. With 5 channels and 3 follows, 3 >= 5
    // fails and it stays as it is; with the fifth follow, 5 >= 5 hides it.
    if (followedCount >= channelCount) followUsButton->gameObject().SetActive(false);
}

// Tells whether every day of the active campaign has been claimed, and hides the button when so. A
// missing campaign or claim record answers false, which leaves the button to the caller.
bool MainMenuPanel::DailyLoginCampaignOver() {
    const M::DailyLogin* campaign = ActiveDailyLogin();
    const PlayFabManager* backend = Backend();
    const auto& claimed = backend ? backend->pfProfile.profileDailyLogin : nullptr;
    if (!campaign || !claimed) return false;
    const std::size_t days = campaign->dailyLoginDataList ? campaign->dailyLoginDataList->size() : 0;
    // The count is raised to at least 0 before the cast, since a negative int would turn into a
    // huge unsigned number. For a campaign of 7 days, 6 claims give false and 7 give true.
    if (static_cast<std::size_t>(std::max(claimed->DailyLoginCount, 0)) != days) return false;
    if (dailyLoginButton) dailyLoginButton->gameObject().SetActive(false);
    return true;
}

// Without a campaign in force the button stays as the scene has it and the daily login never opens by itself.
bool MainMenuPanel::DailyLoginButtonRule() {
    const M::DailyLogin* campaign = ActiveDailyLogin();
    // A finished campaign has already had its button hidden by DailyLoginCampaignOver. Leaving
    // here matters, because the window test below would show the button again while the campaign's
    // dates are still running.
    if (!campaign || DailyLoginCampaignOver()) return false;
    const auto now = UtcNow();
    // Both ends of the window belong to it, and a campaign that lacks either date counts as
    // closed.
    const bool open = campaign->startTime && campaign->endTime && campaign->startTime->ToDateTime() <= now &&
                      now <= campaign->endTime->ToDateTime();
    if (dailyLoginButton) dailyLoginButton->gameObject().SetActive(open);
    const bool badge = BadgeRule(RedDotUIManager::kDailyLoginKey);
    SetActive(dailyLoginRedDot, badge);
    UIManager* ui = UIManager::Instance.get();
    // The result is whether the daily login should open by itself. The first-time flag is used up
    // only when the window is open and the badge is lit, so a show that fails either test leaves
    // it for a later one.
    if (!open || !badge || !ui || !ui->uiPopupDailyLoginFirst) return false;
    ui->uiPopupDailyLoginFirst = false;
    return true;
}

void MainMenuPanel::ProPackButtonRule() {
    if (proPackButton) proPackButton->setInteractable(!OwnsProPack());
}

void MainMenuPanel::FirstVisitHints() {
    if (engine::Prefs::GetInt(kWelcomeDialogKey, 0) == 0) {
        // The key is stored before the hint starts, so showing the menu again during the hint does
        // not start a second one. The two hints below keep the same order.
        engine::Prefs::SetInt(kWelcomeDialogKey, 1);
        StartRoutine(Hint(5));
    }
    const int visits = engine::Prefs::GetInt(UIManagerMenu::kMainGarageOpenedKey, 0);
    // The visit count must match exactly, not merely be reached, and a player already past it gets
    // no hint. The key covers the case where the menu is shown several times at the same count.
    if (visits == kCustomizeHintVisit && engine::Prefs::GetInt(kCustomizeDialogKey, 0) == 0) {
        engine::Prefs::SetInt(kCustomizeDialogKey, 1);
        StartRoutine(Hint(2));
    }
    if (visits == kTalentHintVisit && engine::Prefs::GetInt(kTalentDialogKey, 0) == 0) {
        engine::Prefs::SetInt(kTalentDialogKey, 1);
        StartRoutine(Hint(2));
    }
}

// The hints have no content yet: each only waits its time.
engine::Routine MainMenuPanel::Hint(double seconds) { co_await engine::Wait::GameSeconds(seconds); }

// ---- the entry ----

engine::Routine MainMenuPanel::MainMenuCheck() {
    // The fade goes to full at once, so the menu stays covered while the garage, the grid and the
    // truck are still coming in.
    if (const auto fade = CameraFadePanel()) fade->setOpacity(1);
    // These waits read flags instead of listening for the events, so a signal that came before
    // this routine began still counts.
    co_await engine::Wait::Until([this] { return gridLoaded; });
    co_await engine::Wait::Until([this] { return garageSpawnCompleted; });
    // currentPanel still names the page the player comes from, because it becomes the main menu
    // only at the end of this routine. For these pages the truck is taken as already standing: no
    // new one is asked for and the cover starts lifting right away.
    if (currentPanel == "profile" || currentPanel == "gameModes" || currentPanel == "friends" ||
        currentPanel == "shop" || currentPanel == "mail") {
        menuTrackSpawned = true;
        PanelActivator::DeActivePanelWithFadeNonBlock(CameraFadePanel(), kReturnFadeSeconds, 0);
    } else if (!testbool) {
        Events::UIMenu::ShowMenuTruck.Call();
    }
    // With testbool set and no page matched above, nothing here asks for a truck, so the routine
    // stays at this wait until the flag is set from elsewhere.
    co_await engine::Wait::Until([this] { return menuTrackSpawned; });
    const M::ProfileState state = CurrentProfileState();
    if (state == M::ProfileState::Tutorial) {
        StartRoutine(ShowMainMenuPanelTween());
    } else if (state == M::ProfileState::Done) {
        // The rule also updates the button and its badge, so it has to be called on this path
        // whatever its answer. The opening runs as its own routine, and its delay does not hold up
        // the menu's entry.
        if (DailyLoginButtonRule()) StartRoutine(OpenDailyLogin());
        StartRoutine(ShowMainMenuPanelTween());
        Events::UIMenu::ShowMainMenuFadePanel.Call(false, 2.f);
    }
    currentPanel = kMainMenu;
}

engine::Routine MainMenuPanel::OpenDailyLogin() {
    co_await engine::Wait::GameSeconds(kDailyLoginDelaySeconds);
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenDailyLoginPanel();
}

engine::Routine MainMenuPanel::ShowMainMenuPanelTween() {
    // The menu truck stands with its head and rear lamps lit.
    if (LightsController* lights = MenuTruckLights()) {
        if (lights->frontLights) lights->frontLights->gameObject().SetActive(true);
        if (lights->brakeLights) lights->brakeLights->gameObject().SetActive(true);
    }
    co_await engine::Wait::Until([this] { return menuTrackSpawned; });
    // The parts are put back to their starting state well before they play, because the routine
    // still has to wait for the menu to take input. Later shows skip both the rewind and the play.
    if (isFirstShow) RewindEntryAnimations();
    Events::UIMenu::ShowMainMenuPanelTweenCompleted.Call();
    // The achievement check and the tutorial's daily login open things over the menu, so they wait
    // until its group accepts input.
    co_await engine::Wait::Until([this] { return myCanvasGroup && myCanvasGroup->interactable(); });
    const M::ProfileState state = CurrentProfileState();
    if (state == M::ProfileState::Done) {
        CheckNewAchievement();
    } else if (state == M::ProfileState::Tutorial) {
        const PlayFabManager* backend = Backend();
        const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
        // In the tutorial the daily login opens only at the step that asks for it; at other steps
        // the routine goes straight on to the entry animation.
        if (general && general->TutorialState == M::TutorialState::DailyLogin && UIManagerMenu::Instance)
            UIManagerMenu::Instance->OpenDailyLoginPanel();
    } else {
        // Leaving here keeps isFirstShow set, so the entry animation is still due at a later show
        // with a known state.
        co_return;
    }
    if (isFirstShow) {
        isFirstShow = false;
        PlayEntryAnimation();
    }
}

void MainMenuPanel::RewindEntryAnimations() {
    for (const auto& animation : anims) {
        if (!animation) continue;
        animation->Rewind();
        animation->Rebuild();
    }
}

// The cover starts lifting as the animations start.
void MainMenuPanel::PlayEntryAnimation() {
    for (const auto& animation : anims)
        if (animation) animation->Play();
    Events::UIMenu::ShowMainMenuFadePanel.Call(false, 2.f);
}

void MainMenuPanel::CheckNewAchievement() {
    const PlayFabManager* backend = Backend();
    const auto& achievements = backend ? backend->pfProfile.profileAchievement : nullptr;
    // A single achievement not yet shown is enough, and a missing list counts as nothing new.
    bool unseen = false;
    if (achievements && achievements->profileAchievementDataList)
        for (const auto& entry : *achievements->profileAchievementDataList)
            if (entry && !entry->Showed) unseen = true;
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (unseen) {
        if (menu) SetActive(menu->achievementPanel, true);
        Events::UIMenu::ShowNewAchievementPopUpPanel.Call();
        PanelActivator::ActivePopUpWithEffect(newAchievementPopUpPanel, kPopUpEffectSeconds, 0);
        // An achievement takes the place of the offer for this show. The offer's flag stays
        // untouched, so the offer can still come at a later show.
        return;
    }
    if (menu && menu->achievementPanel) menu->achievementPanel->SetActive(false);
    PanelActivator::DeActivePopUpWithEffect(newAchievementPopUpPanel, kPopUpEffectSeconds, 0);
    // One offer at most for the life of this panel object. The flag is raised before anything
    // opens and is not stored, unlike the counter below.
    if (specialOfferOrProPackShowed) return;
    specialOfferOrProPackShowed = true;
    // The stored counter makes the two offers take turns: 0 opens the pro pack and stores 1, 1
    // opens the special offer and stores 2, and 2 is the pro pack again. For a player who owns the
    // pack the even turns open nothing, yet the counter still moves on, so the special offer comes
    // next.
    const int offerType = engine::Prefs::GetInt(kOfferTypeKey, 0);
    if (offerType % 2 != 0) {
        if (menu) menu->OpenSpecialOffer();
    } else if (!OwnsProPack()) {
        if (menu) SetActive(menu->proPackPanel, true);
        Events::UICommon::ShowProPackPanel.Call();
    }
    engine::Prefs::SetInt(kOfferTypeKey, offerType + 1);
    engine::Prefs::Flush();
}

// ---- buttons ----

void MainMenuPanel::OnDriveButton() {
    // The running tweens are ended before the routine starts. The other way round, any tween the
    // drive's fade had just started would be ended as well.
    engine::Tween::KillAll();
    StartRoutine(FreeDriveCo());
}

engine::Routine MainMenuPanel::FreeDriveCo() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->freeDriveFade) {
        menu->freeDriveFade->SetActive(true);
        PanelActivator::ActivePanelWithFade(menu->freeDriveFade->Get<engine::PanelGroup>(), kDriveFadeSeconds, 0);
    }
    // The wait is as long as the fade, so the sound stops and the loading panel opens once the
    // screen is covered.
    co_await engine::Wait::GameSeconds(kDriveFadeSeconds);
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
    SendButtonClick("drive");
    // MainMenuCheck reads this name on the way back and then does not ask for another menu truck.
    currentPanel = "gameModes";
    if (UIManager::Instance && UIManager::Instance->loadingPanel) UIManager::Instance->loadingPanel->OpenLoadingPanel();
    // The short wait lets frames pass with the loading panel open before the drive's events do
    // their work.
    co_await engine::Wait::GameSeconds(0.1);
    M::MissionData drive = FreeDriveMission();
    // The mission is announced before the start signal, so a listener to the start can rely on
    // having been given it.
    Events::UIMenu::SelectFreeDrive.Call(drive);
    Events::UIMenu::StartFreeDrive.Call();
    // The drive carries on the hour of the sky the player leaves, where there is one.
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (GameManager::Instance && environment && environment->skyMain)
        GameManager::Instance->currentHour = environment->skyMain->Cycle.Hour;
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateGeneralProfile();
    SetMenuLastPanel("drivePanel");
}

// The garage's customisation and upgrade screens take the main menu's place.
void MainMenuPanel::OpenGarageScreen(engine::PanelGroup* screen, const char* name) {
    if (!screen) return;
    RequestInterstitial();
    PanelActivator::DeActivePanel(myCanvasGroup);
    // Both callers take the screen from this same UIManagerMenu, so once a screen has been passed
    // in, the menu is there too.
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) {
        if (screen) screen->gameObject().SetActive(true);
        PanelActivator::ActivePanelWithFade(engine::Ref<engine::PanelGroup>(screen), kSubScreenFadeSeconds, 0);
        // Both names are set, as for the character page: lastPanel for the page now showing, and
        // firstLockedPanel for the page that the mail and the settings lead back to.
        menu->firstLockedPanel = name;
        menu->lastPanel = name;
    }
}

void MainMenuPanel::OnCustomizeButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || !menu->MyTrucksCustomizePanel) return;
    OpenGarageScreen(menu ? menu->MyTrucksCustomizePanel.get() : nullptr, "customize");
    // The event follows the activation in OpenGarageScreen. A screen that subscribes when it is
    // enabled, as this one does, would miss an event raised before that.
    Events::UIMenu::ShowMyTrucksCustomizePanel.Call();
    SetFocusDistance(8);
    ShowPerformanceBars(false);
}

void MainMenuPanel::OnUpgradeButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || !menu->MyTrucksUpgradePanel) return;
    OpenGarageScreen(menu ? menu->MyTrucksUpgradePanel.get() : nullptr, "upgrade");
    Events::UIMenu::ShowMyTrucksUpgradePanel.Call();
    // The upgrade screen looks at the truck from its side, a little lower than the tour does.
    if (CameraManager* cameras = CameraManager::Instance.get()) {
        cameras->SetCustomizationCamera();
        cameras->CameraOffsetAnimation(kUpgradeCameraOffset.x, kUpgradeCameraOffset.y, kUpgradeCameraOffset.z);
    }
}

// The top bar's profile button, which the character page hides while it is open.
void ShowTopBarProfileButton(bool show) {
    TopBarWithProfilePanel* bar = TopBarWithProfilePanel::Instance.get();
    if (bar && bar->profileButton) bar->profileButton->gameObject().SetActive(show);
}

// The changes to the character page, the profile button, the menu's own group, the recorded names
// and the performance bars are reversed in CloseAvatarPanel, so a change added here usually needs
// its counterpart there.
void MainMenuPanel::OnAvatarButton() {
    RequestInterstitial();
    SetActive(avatarPanel, true);
    ShowTopBarProfileButton(false);
    PanelActivator::DeActivePanel(myCanvasGroup);
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) {
        menu->firstLockedPanel = "avatar";
        menu->lastPanel = "avatar";
        if (menu->characterPanel) menu->characterPanel->SetActiveArrowButtons();
    }
    ShowPerformanceBars(false);
}

void MainMenuPanel::CloseAvatarPanel() {
    if (avatarPanel) avatarPanel->SetActive(false);
    ShowTopBarProfileButton(true);
    PanelActivator::ActivePanel(myCanvasGroup);
    SetMenuLastPanel(kMainMenu);
    // The character page is no longer open underneath: the mail's and the settings' way back must not return
    // the back key to it.
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->firstLockedPanel.clear();
    ShowPerformanceBars(true);
}

void MainMenuPanel::OnSpecialOfferButton() {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenSpecialOffer();
}

void MainMenuPanel::OnLuckyWheelButton() {
    // Leaving early also keeps lastPanel from naming a page that never opened; the watch-to-earn
    // and pro pack buttons do the same.
    if (!UIManagerMenu::Instance || !UIManagerMenu::Instance->luckyWheelPanel) return;
    UIManagerMenu::Instance->OpenLuckyWheelPanel();
    SetMenuLastPanel("luckywheel");
}

void MainMenuPanel::OnDailyLoginButton() {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenDailyLoginPanel();
}

void MainMenuPanel::OnWatchEarnButton() {
    if (!UIManagerMenu::Instance || !UIManagerMenu::Instance->watchToEarnPanel) return;
    SetActive(UIManagerMenu::Instance->watchToEarnPanel, true);
    // This panel hears the event as well, through OnShowWatchToEarnPanel, so the button does not
    // handle its own pop-up directly. The follow-us and pro pack events come back to it in the
    // same way.
    Events::UICommon::ShowWatchToEarnPanel.Call();
    SetMenuLastPanel("watchtoearn");
}

void MainMenuPanel::OnFollowUsButton() {
    if (UIManagerMenu::Instance) SetActive(UIManagerMenu::Instance->followPanel, true);
    Events::UIMenu::ShowFollowUsPanel.Call(true);
    SetMenuLastPanel("followus");
}

void MainMenuPanel::OnProPackButton() {
    if (!UIManagerMenu::Instance || !UIManagerMenu::Instance->proPackPanel) return;
    SetActive(UIManagerMenu::Instance->proPackPanel, true);
    Events::UICommon::ShowProPackPanel.Call();
    SetMenuLastPanel("propack");
}

// ---- the orbit ----

float MainMenuPanel::ClampAngle(float angle, float min, float max) {
    // At most one full turn is added or taken off before the clamp: -370 becomes -10, while 730
    // becomes 370 and then ends at max. Angles within one turn are clamped as they are, so 350 is
    // not read as -10. std::clamp needs min to be no greater than max.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

// Ends the orbit from any state and gives the camera back; it is the counterpart of the
// ActivateOrbitForMenu(true) made when a press starts the orbit.
void MainMenuPanel::StopRotateCamera() {
    startRotate = false;
    canRotate = false;
    if (CameraManager::Instance) CameraManager::Instance->ActivateOrbitForMenu(false);
}

// The drag reads the pointer's own movement in screen pixels.
void MainMenuPanel::StartRotateCamera() {
    // The idle timer loses one frame's time per call, so this is meant to run once a frame. The
    // pointer is stored before any of the returns below; otherwise the first drag after a pause
    // would take in all the movement made meanwhile and the view would leap.
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    const engine::Vector2 delta = pointer - _lastPointer;
    _lastPointer = pointer;
    CameraManager* cameras = CameraManager::Instance.get();
    SpawnManager* spawner = SpawnManager::Instance.get();
    if (!cameras || cameras->ActiveCameraType() != JovCameraType::CinematicMenu || !spawner || !spawner->currentTruckPool)
        return;
    if (!spawner->currentTruckPool->RCC) return;
    // With no touch the pointer counts as being over the UI, which also keeps GetTouch(0) from
    // being asked for a touch that is not there. An orbit therefore starts only from a touch
    // outside the UI.
    pointerOverUi = engine::Input::touchCount() == 0 ||
                    engine::EventSystem::IsPointerOverUi(engine::Input::GetTouch(0).fingerId);
    if (cameras->IsAvatarCameraActive) return;
    const float opacity = myCanvasGroup ? myCanvasGroup->opacity() : 0.f;
    const auto fade = CameraFadePanel();
    const bool pressed = engine::Input::GetPointerDown();
    // The comparisons with 1 and 0 are exact on purpose of the rule: while the menu or the
    // camera's cover is part way through a fade, no orbit can start.
    if (pressed && !pointerOverUi && !startRotate && opacity == 1.f && (!fade || fade->opacity() == 0.f)) {
        engine::Camera* camera = cameras->mainCamera.get();
        // The orbit begins at the camera's present rotation and keeps its heading. Only the target
        // pitch changes, to kOrbitStartPitch, so the easing further down glides there without a
        // jump.
        currentRotation = camera ? camera->transform().rotation() : engine::Quaternion::identity();
        xRotate = currentRotation.eulerAngles().y;
        yRotate = kOrbitStartPitch;
        cameras->ActivateOrbitForMenu(true);
        startRotate = canRotate = true;
        cameraTimerForAnimation = kOrbitIdleSeconds;
        return;  // the press that starts the orbit does not turn it
    }
    if (!startRotate) return;
    if (pressed) cameraTimerForAnimation = kOrbitIdleSeconds;
    cameraTimerForAnimation -= static_cast<float>(engine::Time::frameDelta());
    // The orbit ends after kOrbitIdleSeconds without a press or a drag, or as soon as the menu is
    // no longer fully opaque, for instance when another screen takes its place.
    if (cameraTimerForAnimation <= 0 || opacity != 1.f) {
        StopRotateCamera();
        return;
    }
    if (canRotate && engine::Input::GetPointer()) {
        cameraTimerForAnimation = kOrbitIdleSeconds;
        // One pixel across turns the view by 250 * 0.005 = 1.25 degrees, and one pixel up or down
        // by 120 * 0.005 = 0.6 degrees the opposite way. A drag of 40 pixels across adds 50
        // degrees. The heading has no limit, while the pitch is held between its two bounds.
        xRotate += delta.x * 250 * 0.005f;
        yRotate = ClampAngle(yRotate + delta.y * -120 * 0.005f, kOrbitMinPitch, kOrbitMaxPitch);
    }
    // The factor comes to 5 times the frame time. At 60 frames a second that is about 0.083, so
    // each frame covers roughly a twelfth of the turn still left and the camera eases towards the
    // dragged angles.
    const float step = static_cast<float>(engine::Time::smoothedFrameDelta()) * 0.05f * 100;
    currentRotation = engine::Quaternion::Slerp(currentRotation, engine::Quaternion::Euler(yRotate, xRotate, 0), step);
    engine::Camera* camera = cameras->mainCamera.get();
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!camera || !menu || !menu->cameraCenter) return;
    camera->transform().setRotation(currentRotation);
    // The camera sits cameraDistance behind a point 0.6 above the centre, along its own line of
    // sight, so that point stays in the middle of the view. Without rotation and at a distance of
    // 5, the offset from the centre is (0, 0.6, -5).
    camera->transform().setPosition(menu->cameraCenter->position() + engine::Vector3{0, 0.6f, 0} +
                                    currentRotation * engine::Vector3{0, 0, -cameraDistance});
}

// ---- the restart to the garage and the showroom ----

void MainMenuPanel::OnBackToGarageButton() {
    PanelActivator::DeActivePanel(continueMissionPopUpPanel);
    // Hidden at once, so a second press cannot start another return while this one runs.
    if (backToGarageButton) backToGarageButton->gameObject().SetActive(false);
    if (restartFade) {
        // The opacity is cleared before the object becomes active, so a value left from an earlier
        // use does not flash up as full black.
        restartFade->setOpacity(0);
        if (auto* image = restartFade->gameObject().Get<engine::Image>()) image->setColor(engine::Color::black());
        restartFade->gameObject().SetActive(true);
        // The callbacks capture their own copy of the ref instead of the panel, so they do not
        // depend on this object still being there when the delay ends.
        const engine::Ref<engine::PanelGroup> fade = restartFade;
        PanelActivator::ActivePanelWithFadeNonBlock(fade, kReturnFadeSeconds, 0, [fade] {
            engine::Tween::DelayedCall(1.f, [fade] { PanelActivator::DeActivePanelWithFadeNonBlock(fade, kReturnFadeSeconds, 0); },
                                       true);
        });
    }
    StartRoutine(RestartToGarage());
}

engine::Routine MainMenuPanel::RestartToGarage() {
    // Matches the length of the restart fade, so the scene changes only once the picture is black.
    co_await engine::Wait::GameSeconds(kReturnFadeSeconds);
    // The return raises the loading cover. With a world cell to bring back, the world's ready signal lifts it;
    // with none (the garage cell is all there is), nothing will come, so it is lifted here.
    const JovSceneManager* scenes = JovSceneManager::Instance.get();
    const GridScene* grid = scenes ? scenes->currentGridScene.get() : nullptr;
    // Set before BackToGarage is raised, because the handler that reads it could run while that
    // event is still being handled. It is true only for a grid scene that is loaded and has a live
    // scene instance.
    returningToGarage = grid && grid->sceneLoadType == SceneLoadType::Loaded && grid->GridSceneInstance.scene();
    Events::UIMenu::BackToGarage.Call();
    Events::UIMenu::ShowMenuTruck.Call();
    if (!returningToGarage && UIManagerErrorInfo::Instance) UIManagerErrorInfo::Instance->CloseLoadingPanel();
    if (restartFade) restartFade->gameObject().SetActive(false);
}

void MainMenuPanel::OpenShowroom() { StartRoutine(ShowroomOpening()); }

engine::Routine MainMenuPanel::ShowroomOpening() {
    CameraManager* cameras = CameraManager::Instance.get();
    if (cameras && cameras->loadingPanel) {
        cameras->loadingPanel->SetActive(true);
        const engine::Ref<engine::PanelGroup> cover(cameras->loadingPanel->Get<engine::PanelGroup>());
        if (cover) cover->setOpacity(0);
        PanelActivator::ActivePanelWithFadeNonBlock(cover, kReturnFadeSeconds, 0);
    }
    // The cover needs this long to become opaque, and the change to the showroom should happen
    // behind it. The routine does not lower the cover again.
    co_await engine::Wait::GameSeconds(kReturnFadeSeconds);
    Events::UIMenu::ShowShowroomPanel.Call();
    if (GameManager::Instance) GameManager::Instance->OpenShowroom();
}

void MainMenuPanel::OpenCompany() { StartRoutine(CompanyOpening()); }

engine::Routine MainMenuPanel::CompanyOpening() {
    CameraManager* cameras = CameraManager::Instance.get();
    // The ref is a constant of this routine, so the tests after the waits below are there for a
    // panel destroyed while the routine slept.
    const engine::Ref<engine::GameObject> cover(cameras ? cameras->loadingPanel.get() : nullptr);
    if (cover) {
        cover->SetActive(true);
        const engine::Ref<engine::PanelGroup> group(cover->Get<engine::PanelGroup>());
        if (group) group->setOpacity(0);
        PanelActivator::ActivePanelWithFadeNonBlock(group, kReturnFadeSeconds, 0);
    }
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu) SetActive(menu->companyRootPanel, true);
    SendButtonClick("company");
    // The main menu's show switches the sky back on.
    if (platform::sky::Sky* sky = GameSky()) sky->gameObject().SetActive(false);
    if (MenuManager* manager = MenuManager::Instance.get()) {
        // The earlier showroom goes before a new one is made, so repeated visits do not pile them
        // up. The ref is cleared in between, so a template that fails to load leaves it empty
        // instead of pointing at the destroyed object.
        if (manager->companyShowroomObj) engine::World::Destroy(manager->companyShowroomObj.get());
        manager->companyShowroomObj = nullptr;
        if (const auto source = engine::BuiltIn::Load<engine::Template>(kCompanyShowroomTemplate))
            manager->companyShowroomObj =
                engine::BuiltIn::Instantiate(source, kCompanyShowroomPosition, engine::Quaternion::identity());
    }
    Events::UIMenu::ShowMyTrucksPanel.Call();
    PanelActivator::DeActivePanel(myCanvasGroup);
    // Nothing above waits for the fade-in, so this time covers both the cover's rise and the
    // page's preparation behind it.
    co_await engine::Wait::GameSeconds(kCompanyCoverSeconds);
    if (!cover) co_return;
    const engine::Ref<engine::PanelGroup> group(cover->Get<engine::PanelGroup>());
    PanelActivator::DeActivePanelWithFadeNonBlock(group, kReturnFadeSeconds, 0);
    // The object is switched off only after the fade-out has had its full time; doing it sooner
    // would cut the fade short.
    co_await engine::Wait::GameSeconds(kReturnFadeSeconds);
    if (cover) cover->SetActive(false);
}

// The list holds the scene-wired fields and a few settings. Run-time state such as gridLoaded,
// menuTrackSpawned, returningToGarage and the orbit's angles is left off it, and a new scene-wired
// field needs an entry here.
ENGINE_COPYABLE_DEFINE(MainMenuPanel, JovPanel, currentPanel, lastPanel2, myCanvasGroup, newAchievementPopUpPanel,
                       newLevelUpPanel, followUsPopUpPanel, steamDirectPanel, continueMissionPopUpPanel,
                       watchToEarnPanel, luckyWheelPanel, proPackPanel, avatarPanel, driveButton, customizeButton,
                       upgradeButton, avatarButton, specialOfferButton, luckyWheelButton, dailyLoginButton,
                       watchEarnButton, followUsButton, steamDirectButton, backToGarageButton, proPackButton,
                       companyButton, companyButtonRedDot, luckyWheelRedDot, dailyLoginRedDot, watchToEarnRedDot, restartFade,
                       blackBackground, testbool, isFirstShow, anims);

}  // namespace Jov
