#include "core/managers/GameManager.h"

#include <string>
#include <utility>

#include "backend/AccountManager.h"
#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/PrefManager.h"
#include "core/splash/SplashManager.h"
#include "core/time/TimeManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "gameplay/AchievementManager.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/MissionManager.h"
#include "liveops/AppTrackingManager.h"
#include "liveops/IAPManager.h"
#include "liveops/MediationManager.h"
#include "liveops/NotificationManager.h"
#include "liveops/ReviewManager.h"
#include "models/profile/MissionType.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/push/PushNotifications.h"
#include "platform/settings/SdkSettings.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "presentation/SoundManager.h"
#include "ui/framework/DialogManager.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/UIManager.h"
#include "world/AppStateManager.h"
#include "world/BaseSceneManager.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

template <class T>
bool Ready(const engine::Ref<T>& manager) {
    return manager && manager->IsInitialized();
}

template <class T>
void InitIfSet(const engine::Ref<T>& manager) {
    if (manager) manager->Init();
}

}  // namespace

void GameManager::OnCreated() {
    if (!Instance) {
        Instance = this;
        engine::World::KeepAcrossLoads(&gameObject());
    } else {
        // A copy from a reload of the start-up scene. Switched off first, so nothing else on its object is
        // created: the manager copies beside it would otherwise publish themselves over the live managers
        // and leave those references empty once the copy is gone.
        gameObject().SetActive(false);
        engine::World::Destroy(&gameObject());
    }
    engine::App::SetBackgroundLoadingPriority(engine::App::ThreadPriority::High);
    engine::Tween::SetDefaultAutoKill(true);
}

void GameManager::OnEnabled() {
    engine::App::SetSleepTimeout(engine::App::SleepTimeout::NeverSleep);
    AddEvents();
}

void GameManager::OnDisabled() { RemoveEvents(); }

void GameManager::OnStarted() {
    if (Instance.get() != this) return;
    StartRoutine(StartupRoutine());
}

void GameManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &GameManager::OnSceneLoadCompleted});
    _hooks.Add(Events::JovScene::SceneGridCurrentActivated, {this, &GameManager::OnSceneGridCurrentActivated});
    _hooks.Add(Events::UIMenu::StartFreeDrive, {this, &GameManager::OnStartFreeDrive});
    _hooks.Add(Events::UIMenu::StartQuickMission, {this, &GameManager::OnStartQuickMission});
    _hooks.Add(Events::UICommon::StartMissionIWillDrive, {this, &GameManager::OnStartMissionIWillDrive});
    _hooks.Add(Events::PlayFab::OnFastTravel, {this, &GameManager::OnFastTravel});
    _hooks.Add(Events::UIGamePlay::BackMenuScene, {this, &GameManager::OnBackMenuScene});
    _hooks.Add(Events::UIGamePlay::MissionCompletedAccept, {this, &GameManager::OnMissionCompletedAccept});
    _hooks.Add(Events::PlayFab::OnDeleteAccount, {this, &GameManager::OnDeleteAccount});
    _hooks.Add(Events::UIMenu::OnAppQuit, {this, &GameManager::OnMenuAppQuit});
    // A sign-in that fails goes on to the menu too: the session of the first sign-in still holds, and the
    // error dialog tells the player.
    _hooks.Add(Events::PlayFab::OnLoggedIn, {this, &GameManager::OnRestartSignInAnswered});
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabError, [this] { OnRestartSignInAnswered(); });
    _hooks.AddLinked(this, Events::Account::GoogleLoginFailed, [this] { OnRestartSignInAnswered(); });
}

void GameManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// ---- start-up ----

std::string_view GameManager::StartupWait() const {
    switch (_startupStep) {
        case -1: return "the start-up routine has not started";
        case 0: return "step 0 waits for the backend catalogue (IsPfEconomyInitialized)";
        case 1: return "step 1 waits for the splash to end (SplashManager.IsInitialized)";
        case 2: return "step 2 waits for the backend start-up (PlayFabManager.IsInitialized)";
        case 3: return "step 3 waits for the platform store (IAPManager.IsInitialized)";
        case 4: return "step 4 waits for the ad mediation (MediationManager.IsInitialized)";
        default: return "the start-up routine has ended";
    }
}

// Every reference comes from the scene; a missing one is a scene fault, reported while the log is still on.
void GameManager::ReportMissingReferences() const {
    const std::pair<const char*, bool> references[] = {
        {"playFabManager", bool(playFabManager)},
        {"mapLoadingManager", bool(mapLoadingManager)},
        {"jovSceneManager", bool(jovSceneManager)},
        {"assetManager", bool(assetManager)},
        {"spawnManager", bool(spawnManager)},
        {"environmentManager", bool(environmentManager)},
        {"cameraManager", bool(cameraManager)},
        {"missionManager", bool(missionManager)},
        {"navigationManager", bool(navigationManager)},
        {"characterManager", bool(characterManager)},
        {"gameplayManager", bool(gameplayManager)},
        {"iapManager", bool(iapManager)},
        {"accountManager", bool(accountManager)},
        {"notificationManager", bool(notificationManager)},
        {"mediationManager", bool(mediationManager)},
        {"appTrackingManager", bool(appTrackingManager)},
        {"appVersionManager", bool(appVersionManager)},
        {"localizationManager", bool(localizationManager)},
        {"achievementManager", bool(achievementManager)},
        {"timeManager", bool(timeManager)},
        {"rimRenderManager", bool(rimRenderManager)},
        {"soundManager", bool(soundManager)},
        {"splashManager", bool(splashManager)},
        {"uiManager", bool(uiManager)},
        {"qualityManager", bool(qualityManager)},
        {"tutorialManager", bool(tutorialManager)},
        {"reviewManager", bool(reviewManager)},
        {"redDotUIManager", bool(redDotUIManager)},
        {"prefManager", bool(prefManager)},
        {"baseSceneManager", bool(baseSceneManager)},
        {"appStateManager", bool(appStateManager)},
        {"gridLoadManager", bool(gridLoadManager)},
    };
    for (const auto& [name, present] : references)
        if (!present) engine::Log::Error(std::string("GameManager: the reference ") + name + " is not set");
}

engine::Routine GameManager::StartupRoutine() {
    ReportMissingReferences();

    _startupStep = 0;
    engine::Log::SetEnabled(false);
    InitIfSet(splashManager);
    InitIfSet(playFabManager);
    co_await engine::Wait::Until([this] { return IsPfEconomyInitialized; });

    _startupStep = 1;
    InitIfSet(iapManager);
    const double storeStartedAt = engine::Time::realTime();
    co_await engine::Wait::Until([this] { return Ready(splashManager); });

    _startupStep = 2;
    co_await engine::Wait::Until([this] { return Ready(playFabManager); });

    // A store that fails or never answers (no store on the device, no account) must not keep the player
    // from the game: on its failure, or after the time-out, the start-up goes on without it, and real-money
    // purchases fail with the store's own error until it does answer.
    _startupStep = 3;
    co_await engine::Wait::Until([this, storeStartedAt] {
        return Ready(iapManager) || (iapManager && iapManager->IsUnavailable()) ||
               engine::Time::realTime() - storeStartedAt >= storeInitializeTimeout;
    });
    if (iapManager && iapManager->IsUnavailable())
        engine::Log::Warning("IAPManager: the store cannot initialise; starting without real-money purchases");
    else if (!Ready(iapManager))
        engine::Log::Warning("IAPManager: the store did not initialise within " +
                             std::to_string(static_cast<int>(storeInitializeTimeout)) +
                             " s; starting without real-money purchases");

    _startupStep = 4;
    StopRoutine(playfabInit);
    Events::UIInitialize::ShowMaintenancePanel.Call(false);
    InitManagers();
    co_await engine::Wait::Until([this] { return Ready(mediationManager); });

    _startupStep = 5;
    engine::Tween::DelayedCall(
        kBannerDelaySeconds,
        [mediation = mediationManager] {
            if (mediation) mediation->ShowBanner();
        },
        true);
    LoadScene(JovSceneType::MenuScene);
    // The deployment's push app id, which is never logged.
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.System<platform::push::PushNotifications>().Initialize(runtime.System<platform::SdkSettings>().pushAppId);
}

// All in one frame, in this order: later managers read what earlier ones set up.
void GameManager::InitManagers() {
    InitIfSet(prefManager);
    InitIfSet(qualityManager);
    InitIfSet(spawnManager);
    InitIfSet(appTrackingManager);
    InitIfSet(accountManager);
    InitIfSet(jovSceneManager);
    InitIfSet(baseSceneManager);
    InitIfSet(appStateManager);
    InitIfSet(assetManager);
    InitIfSet(environmentManager);
    InitIfSet(missionManager);
    InitIfSet(characterManager);
    InitIfSet(gameplayManager);
    InitIfSet(mediationManager);
    InitIfSet(notificationManager);
    InitIfSet(soundManager);
    InitIfSet(localizationManager);
    InitIfSet(achievementManager);
    InitIfSet(timeManager);
    InitIfSet(uiManager);
    InitIfSet(reviewManager);
    InitIfSet(redDotUIManager);
    InitIfSet(cameraManager);
}

// ---- watchdog and other operations ----

void GameManager::MaintenanceCheck() { playfabInit = StartRoutine(MaintenanceWatchdog()); }

engine::Routine GameManager::MaintenanceWatchdog() {
    co_await engine::Wait::RealSeconds(kMaintenanceWaitSeconds);
    const bool catalogueLoaded = PlayFabManager::Instance && PlayFabManager::Instance->pfEconomy.IsInitialized();
    if (!catalogueLoaded) Events::UIInitialize::ShowMaintenancePanel.Call(true);
}

void GameManager::GameUpdateCheck() { InitIfSet(appVersionManager); }

void GameManager::OpenSkippedDialog() { StartRoutine(RateUsAfterSkip()); }

engine::Routine GameManager::RateUsAfterSkip() {
    co_await engine::Wait::GameSeconds(kRateUsDelaySeconds);
    if (DialogManager::Instance) DialogManager::Instance->rateUs = true;
}

void GameManager::OpenShowroom() {
    const auto source = engine::BuiltIn::Load<engine::Template>(kShowroomTemplate);
    engine::GameObject* showroom = source ? engine::BuiltIn::Instantiate(source) : nullptr;
    if (!showroom) {
        engine::Log::Error(std::string("OpenShowroom: the template ") + kShowroomTemplate + " could not be made");
        return;
    }
    // A second call replaces the open showroom rather than leaving it behind in the world.
    if (showroomObject) engine::World::Destroy(showroomObject.get());
    showroom->transform().setPosition({0, kShowroomY, 0});
    showroom->transform().setLocalScale({kShowroomScale, kShowroomScale, kShowroomScale});
    showroomObject = showroom;
    if (EnvironmentManagerGame::Instance) EnvironmentManagerGame::Instance->showroomActivated = true;
    Events::JovScene::SceneShowroomLoadCompleted.Call();
}

void GameManager::CloseShowroom() {
    if (!showroomObject) return;
    engine::World::Destroy(showroomObject.get());
    showroomObject.reset();
    if (EnvironmentManagerGame::Instance) EnvironmentManagerGame::Instance->showroomActivated = false;
    Events::JovScene::SceneShowroomUnloadCompleted.Call();
}

// ---- bus handlers ----

// Started and not awaited; the loader ignores a request while another load runs.
void GameManager::LoadScene(JovSceneType type) {
    if (JovSceneManager::Instance) JovSceneManager::Instance->LoadSceneAsync(type).Forget();
}

void GameManager::OnSceneLoadCompleted(JovSceneType type) { currentJovSceneType = type; }

void GameManager::OnSceneGridCurrentActivated() {
    if (currentJovSceneType != JovSceneType::MenuScene) return;
    Events::UIMenu::ShowMainMenuFadePanel.Call(true, 0.f);
    Events::UIMenu::ShowMainMenuPanel.Call();
}

void GameManager::OnStartFreeDrive() { LoadScene(JovSceneType::GameScene); }

void GameManager::OnStartQuickMission() { LoadScene(JovSceneType::GameScene); }

void GameManager::ReleaseCurrentTruck() {
    const auto& truck = spawnManager ? spawnManager->currentTruckPool : nullptr;
    if (truck && truck->RCC && assetManager) assetManager->ReleaseAndDestroy(&truck->RCC->gameObject());
}

void GameManager::OnStartMissionIWillDrive() {
    ReleaseCurrentTruck();
    LoadScene(JovSceneType::GameScene);
}

void GameManager::ContinueMission() {
    ReleaseCurrentTruck();
    if (spawnManager) spawnManager->fromMenuSameTruck = true;
    if (mapLoadingManager) mapLoadingManager->continueMission = true;
}

void GameManager::OnFastTravel() {
    if (playFabManager) playFabManager->pfProfile.StartFreeDrive();
    LoadScene(JovSceneType::GameScene);
}

void GameManager::OnBackMenuScene() {
    if (cameraManager && cameraManager->mainCamera)
        if (auto* blur = cameraManager->mainCamera->Get<platform::postfx::Blur>()) blur->setEnabled(false);
    LoadScene(JovSceneType::MenuScene);
}

void GameManager::OnMissionCompletedAccept(MAVO3::Server::Domain::Models::MissionType) {
    LoadScene(JovSceneType::MenuScene);
}

// Nothing of the deleted account may stay on the device: neither the preferences (the stored login kind
// among them) nor the sign-in credential.
void GameManager::OnDeleteAccount() {
    engine::Prefs::Clear();
    if (!engine::Prefs::Flush()) engine::Log::Error("OnDeleteAccount: the preferences could not be written");
    if (!engine::Runtime::Current().System<platform::credentials::CredentialStore>().Clear())
        engine::Log::Error("OnDeleteAccount: the credential store could not be cleared");
    engine::App::Quit();
}

// The start-up routine runs once per process, so a reload after it has ended would leave the player on a
// splash that never ends: the game signs in again with the stored login kind and goes on to the menu, as a
// new start with that kind does. A reload before the routine has ended is carried on by the routine.
void GameManager::OnMenuAppQuit() {
    if (JovSceneManager::Instance) JovSceneManager::Instance->LoadSceneInitialize();
    if (_startupStep >= 5 && !_restarting) StartRoutine(RestartRoutine());
}

engine::Routine GameManager::RestartRoutine() {
    _restarting = true;
    // The start-up scene is built at the end of this frame and its screens start in the next.
    co_await engine::Wait::Frames(2);
    if (playFabManager && engine::Prefs::Has(PF_Authentication::kAutoLoginTypeKey)) {
        _restartSignInAnswered = false;
        playFabManager->pfAuthentication.AutoLogin();
        co_await engine::Wait::Until([this] { return _restartSignInAnswered; });
    }
    _restarting = false;
    LoadScene(JovSceneType::MenuScene);
}

void GameManager::OnRestartSignInAnswered() {
    if (_restarting) _restartSignInAnswered = true;
}

}  // namespace Jov
