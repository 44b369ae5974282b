/*
 * Tests the root game manager against a whole root object with its managers attached. The fixture
 * builds that root, adds a recorder subscribed to global events, and takes one step so the
 * start-up routine is under way. A test then raises events or calls methods, and reads back the
 * start-up step, the recorded calls, the scene load counts and whether objects still live. Events
 * and manager instances are global, so a test that needs several fresh starts restarts the runtime
 * and boots again, which replaces the fixture's two pointers.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/AccountManager.h"
#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Splash.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/PrefManager.h"
#include "core/splash/SplashManager.h"
#include "core/time/TimeManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Streaming.h"
#include "gameplay/AchievementManager.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavigationManager.h"
#include "liveops/AppTrackingManager.h"
#include "liveops/IAPManager.h"
#include "platform/store/StorePurchasing.h"
#include "liveops/MediationManager.h"
#include "liveops/NotificationManager.h"
#include "liveops/ReviewManager.h"
#include "models/profile/MissionType.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "presentation/RimRenderManager.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/DialogManager.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/UIManager.h"
#include "world/AppStateManager.h"
#include "world/BaseSceneManager.h"
#include "world/GridLoadManager.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using Jov::GameManager;
using Jov::JovSceneType;

// Records the events the root game manager raises, in order.
class Raised : public engine::Component {
public:
    std::vector<std::string> calls;
    // The events are global and outlive this component, so each handler added here needs its
    // counterpart in OnDisabled; one left behind would be called on a destroyed recorder.
    void OnEnabled() override {
        Jov::Events::UIInitialize::ShowMaintenancePanel += {this, &Raised::OnMaintenance};
        Jov::Events::UIMenu::ShowMainMenuFadePanel += {this, &Raised::OnFade};
        Jov::Events::UIMenu::ShowMainMenuPanel += {this, &Raised::OnMainMenu};
        Jov::Events::JovScene::SceneShowroomLoadCompleted += {this, &Raised::OnShowroomLoaded};
        Jov::Events::JovScene::SceneShowroomUnloadCompleted += {this, &Raised::OnShowroomUnloaded};
    }
    void OnDisabled() override {
        Jov::Events::UIInitialize::ShowMaintenancePanel -= {this, &Raised::OnMaintenance};
        Jov::Events::UIMenu::ShowMainMenuFadePanel -= {this, &Raised::OnFade};
        Jov::Events::UIMenu::ShowMainMenuPanel -= {this, &Raised::OnMainMenu};
        Jov::Events::JovScene::SceneShowroomLoadCompleted -= {this, &Raised::OnShowroomLoaded};
        Jov::Events::JovScene::SceneShowroomUnloadCompleted -= {this, &Raised::OnShowroomUnloaded};
    }

private:
    void OnMaintenance(bool show) { calls.push_back(show ? "maintenance(true)" : "maintenance(false)"); }
    void OnFade(bool show, float duration) {
        // The cast drops the fraction, so a duration of 0.5 also reads as "fade(true, 0)".
        calls.push_back("fade(" + std::string(show ? "true" : "false") + ", " + std::to_string(int(duration)) + ")");
    }
    void OnMainMenu() { calls.push_back("mainMenu"); }
    void OnShowroomLoaded() { calls.push_back("showroomLoaded"); }
    void OnShowroomUnloaded() { calls.push_back("showroomUnloaded"); }
};

// A root as the start-up scene makes it: the game manager first, then every manager it refers to.
GameManager* BuildRoot(const std::string& name = "GameManager") {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* game = root->Add<GameManager>();
    // The active flag is read right after the Add because a second game manager switches its root
    // off at once. The manager pointers of such a copy are never filled in here, so a test must
    // not go through them.
    if (!root->activeSelf()) return game;  // a copy: nothing after it matters
    game->playFabManager = root->Add<Jov::PlayFabManager>();
    game->mapLoadingManager = root->Add<Jov::MapLoadingManager>();
    game->jovSceneManager = root->Add<Jov::JovSceneManager>();
    game->assetManager = root->Add<Jov::AssetManager>();
    game->spawnManager = root->Add<Jov::SpawnManager>();
    game->environmentManager = root->Add<Jov::EnvironmentManager>();
    game->cameraManager = root->Add<Jov::CameraManager>();
    game->missionManager = root->Add<Jov::MissionManager>();
    game->navigationManager = root->Add<Jov::NavigationManager>();
    game->characterManager = root->Add<Jov::CharacterManager>();
    game->gameplayManager = root->Add<Jov::GameplayManager>();
    // The listener has no field on the game manager, so it is added to the root without being
    // kept.
    root->Add<Jov::IAPListener>();
    game->iapManager = root->Add<Jov::IAPManager>();
    game->accountManager = root->Add<Jov::AccountManager>();
    game->notificationManager = root->Add<Jov::NotificationManager>();
    game->mediationManager = root->Add<Jov::MediationManager>();
    game->appTrackingManager = root->Add<Jov::AppTrackingManager>();
    game->appVersionManager = root->Add<Jov::AppVersionManager>();
    game->localizationManager = root->Add<Jov::LocalizationManager>();
    game->achievementManager = root->Add<Jov::AchievementManager>();
    game->timeManager = root->Add<Jov::TimeManager>();
    game->rimRenderManager = root->Add<Jov::RimRenderManager>();
    game->soundManager = root->Add<Jov::SoundManager>();
    game->splashManager = root->Add<Jov::SplashManager>();
    game->uiManager = root->Add<Jov::UIManager>();
    game->qualityManager = root->Add<Jov::QualityManager>();
    game->tutorialManager = root->Add<Jov::TutorialManager>();
    game->reviewManager = root->Add<Jov::ReviewManager>();
    game->redDotUIManager = root->Add<Jov::RedDotUIManager>();
    game->prefManager = root->Add<Jov::PrefManager>();
    game->baseSceneManager = root->Add<Jov::BaseSceneManager>();
    game->appStateManager = root->Add<Jov::AppStateManager>();
    game->gridLoadManager = root->Add<Jov::GridLoadManager>();
    // Both cameras are children of the root and so go away with it. The blur sits on the main
    // camera because the test of leaving for the menu looks it up through
    // cameraManager->mainCamera.
    engine::GameObject* camera = engine::GameObject::Create("MainCamera", root);
    game->cameraManager->mainCamera = camera->Add<engine::Camera>();
    camera->Add<platform::postfx::Blur>();
    game->cameraManager->connectorCamera =
        engine::GameObject::Create("ConnectorCamera", root)->Add<engine::Camera>();
    return game;
}

// One key serves as scene name and as catalogue key. The two lookups make the call repeatable: the
// fixture's constructor runs for every test, and a key that is still registered is left alone.
void RegisterScene(const char* key) {
    if (!engine::Scenes::IsRegistered(key))
        engine::Scenes::Register(key, [](engine::Scene& scene) { scene.CreateRoot("SceneContent"); });
    if (!engine::AssetCatalogue::Find(key)) engine::AssetCatalogue::RegisterScene(key, key);
}

class GameManagerTest : public testing_support::EngineTest {
protected:
    // The scenes are registered once per test, while Boot may run several times. Tests that
    // restart the runtime and call only Boot rely on these registrations still being there.
    GameManagerTest() {
        RegisterScene("MenuScene");
        RegisterScene("GameScene");
        Boot();
    }

    // Replaces both pointers, so anything taken from an earlier root must not be used after a
    // restart. The recorder joins after the managers are built but before the step: it misses what
    // they raise while being added and catches what the routine raises from its first step on.
    void Boot() {
        game = BuildRoot();
        raised = game->gameObject().Add<Raised>();
        Step();  // the routine starts
    }

    // Raises the splash's completion event directly, so no test has to wait for an animation.
    void EndSplash() { Jov::Events::Splash::SplashAnimationCompleted.Call(); }
    // Every stand-in ready, so the routine runs to its end.
    void MakeReady() {
        // Nothing here steps the runtime, so callers follow with StepUntil and wait for the
        // start-up step to reach 5.
        game->playFabManager->TestMarkCatalogueLoaded();
        game->playFabManager->TestMarkStartupFinished();
        runtime().System<platform::store::StorePurchasing>().SetInitializeOutcome(platform::store::InitializeOutcome::Succeed());
        EndSplash();
    }
    // A load counts from the moment it is requested: tests read 1 straight after raising an event,
    // before any step.
    int Loads(const char* key) { return engine::Streaming::Test::LoadCount(key); }

    GameManager* game = nullptr;
    Raised* raised = nullptr;
};

// The watchdog is started before the copy appears, so the test can show that the copy neither
// stops it nor starts another. The start-up is then completed on the first root, after the
// maintenance panel has already been shown.
TEST_F(GameManagerTest, ASecondRootDestroysItselfWhileTheFirstRoutineAndWatchdogGoOn) {
    game->MaintenanceCheck();
    // A Ref turns false when its object is destroyed. Testing it together with the comparison
    // below proves that the original manager is still alive, not merely that two empty references
    // match.
    const engine::Ref<Jov::PrefManager> prefs = Jov::PrefManager::Instance;
    const engine::Ref<Jov::PlayFabManager> backend = Jov::PlayFabManager::Instance;

    // Held as a Ref because the copy is destroyed during the step below, where a raw pointer would
    // dangle. The raw copyObject is used only before that step.
    engine::Ref<GameManager> copy = BuildRoot("Copy");
    engine::GameObject* copyObject = &copy->gameObject();
    copyObject->Add<Jov::PrefManager>();  // a manager beside the copy never takes over
    copyObject->Add<Jov::PlayFabManager>();
    EXPECT_EQ(GameManager::Instance.get(), game);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(prefs && Jov::PrefManager::Instance == prefs);
    EXPECT_TRUE(backend && Jov::PlayFabManager::Instance == backend);
    EXPECT_EQ(engine::World::FindAll<GameManager>(true).size(), 1u);

    // Still 0 because no readiness signal has been given yet; the routine is waiting at its first
    // step.
    EXPECT_EQ(game->StartupStep(), 0);
    EXPECT_TRUE(game->playfabInit.IsRunning());
    StepSeconds(GameManager::kMaintenanceWaitSeconds);
    // Exactly one entry: a second watchdog started by the copy would have added another.
    EXPECT_EQ(raised->calls, std::vector<std::string>{"maintenance(true)"});
    MakeReady();
    EXPECT_TRUE(StepUntil([&] { return game->StartupStep() == 5; }));
}

// Either failure form of the store ends the start-up's wait for it at once, not after the time-out.
TEST_F(GameManagerTest, AStoreThatCannotInitialiseLetsTheStartUpGoOnAtOnce) {
    // These are the same signals as in MakeReady with the store's outcome turned into a failure,
    // so any difference in the start-up comes from the store alone.
    runtime().System<platform::store::StorePurchasing>().SetInitializeOutcome(
        platform::store::InitializeOutcome::Fail(platform::store::InitializationFailureReason::NoProducts, "none"));
    game->playFabManager->TestMarkCatalogueLoaded();
    game->playFabManager->TestMarkStartupFinished();
    EndSplash();
    // Real time is measured because reaching step 5 alone would not tell a reported failure from a
    // wait that ran out. The bound of one second keeps the two apart.
    const double startedAt = engine::Time::realTime();
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 5; }));
    EXPECT_LT(engine::Time::realTime() - startedAt, 1.0);
    EXPECT_TRUE(game->iapManager->IsUnavailable());
    EXPECT_EQ(log().Count("the store cannot initialise", engine::LogType::Warning), 1);
}

TEST_F(GameManagerTest, WithTheCatalogueNeverLoadedTheWatchdogShowsMaintenanceAfterSixtyRealSeconds) {
    engine::Time::setTimeScale(0);  // real time: a paused game does not hold it back
    game->MaintenanceCheck();
    // The limit is checked from both sides: nothing 0.1 seconds before it, and the panel 0.1
    // seconds after it, since -0.1 + 0.2 = +0.1.
    StepSeconds(GameManager::kMaintenanceWaitSeconds - 0.1);
    EXPECT_TRUE(raised->calls.empty());
    StepSeconds(0.2);
    EXPECT_EQ(raised->calls, std::vector<std::string>{"maintenance(true)"});
    // Showing the panel does not move the start-up on; the routine still waits for the catalogue.
    EXPECT_EQ(game->StartupStep(), 0);
}

TEST_F(GameManagerTest, ThreeSignInsAndThenANormalStartShowNoMaintenance) {
    // The checks start at 0, 10 and 20 seconds. Each new one has to replace the one before, or the
    // earlier watchdogs would run on and raise "maintenance(true)" when their own wait ended.
    for (int signIn = 0; signIn < 3; ++signIn) {
        game->MaintenanceCheck();
        StepSeconds(10);
    }
    // The handle is copied before the start-up finishes, so the check below concerns this very
    // routine, whatever the field holds later.
    const engine::RoutineHandle last = game->playfabInit;
    MakeReady();
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 5; }));
    EXPECT_FALSE(last.IsRunning()) << "the last watchdog is stopped at step 4";
    // Readiness came at about 30 seconds, so a full wait and one more second passes the due time
    // of all three watchdogs. The single "maintenance(false)" comes from the normal start-up, not
    // from a watchdog.
    StepSeconds(GameManager::kMaintenanceWaitSeconds + 1);
    EXPECT_EQ(raised->calls, std::vector<std::string>{"maintenance(false)"});
}

TEST_F(GameManagerTest, TheWorldReadySignalOpensTheMainMenuOnlyInTheMenuScene) {
    struct Case {
        JovSceneType current;
        std::vector<std::string> expected;
    };
    // The cases share one game manager and the scene type carries over from one to the next. None
    // has to come first, because it stands for the state before any load has completed and no
    // event is raised to set it.
    for (const Case& c : {Case{JovSceneType::None, {}}, Case{JovSceneType::GameScene, {}},
                          Case{JovSceneType::Initialize, {}},
                          Case{JovSceneType::MenuScene, {"fade(true, 0)", "mainMenu"}}}) {
        // Cleared before both events, so the expected list covers what the load completion and the
        // world-ready signal raise together. The order counts too: the fade comes before the menu.
        raised->calls.clear();
        if (c.current != JovSceneType::None) Jov::Events::JovScene::SceneLoadCompleted.Call(c.current);
        EXPECT_EQ(game->currentJovSceneType, c.current);
        Jov::Events::JovScene::SceneGridCurrentActivated.Call();
        EXPECT_EQ(raised->calls, c.expected) << static_cast<int>(c.current);
    }
}

TEST_F(GameManagerTest, MenuAndGameplayEventsSwitchTheScene) {
    using MAVO3::Server::Domain::Models::MissionType;
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* scene;
    };
    // Each row pairs one event with the scene it must load. The first four lead into the game
    // scene, and the last two lead back to the menu.
    const Case cases[] = {
        {"StartFreeDrive", [] { Jov::Events::UIMenu::StartFreeDrive.Call(); }, "GameScene"},
        {"StartQuickMission", [] { Jov::Events::UIMenu::StartQuickMission.Call(); }, "GameScene"},
        {"StartMissionIWillDrive", [] { Jov::Events::UICommon::StartMissionIWillDrive.Call(); }, "GameScene"},
        {"OnFastTravel", [] { Jov::Events::PlayFab::OnFastTravel.Call(); }, "GameScene"},
        {"BackMenuScene", [] { Jov::Events::UIGamePlay::BackMenuScene.Call(); }, "MenuScene"},
        {"MissionCompletedAccept",
         [] { Jov::Events::UIGamePlay::MissionCompletedAccept.Call(MissionType::FreeDrive); }, "MenuScene"},
    };
    for (const Case& c : cases) {
        // A fresh runtime and root give each row no current scene, no load under way and a count
        // starting from 0, so the exact counts below hold whatever the order of the rows.
        RestartRuntime();
        Boot();
        c.raise();
        c.raise();  // ignored: a load is already under way
        EXPECT_EQ(Loads(c.scene), 1) << c.name;
        // The root hears of the scene with the loader's completion event.
        EXPECT_TRUE(StepUntil([&] { return Jov::JovSceneManager::SceneKey(game->currentJovSceneType) == c.scene; }))
            << c.name;
        c.raise();
        // The requested scene is already the current one here and is loaded again all the same,
        // taking the count from 1 to 2. Only a load still under way blocks a request.
        EXPECT_EQ(Loads(c.scene), 2) << c.name << ": a new request after the load completed";
    }
}

// Continuing a mission from the menu lets the menu truck go and tells the spawner and the world streaming; it
// loads no scene.
TEST_F(GameManagerTest, ContinuingAMissionReleasesTheMenuTruckAndSetsTheTwoFlagsOnly) {
    engine::AssetCatalogue::RegisterTemplate("TestTruck", [] {
        engine::GameObject* truck = engine::GameObject::Create("TestTruck");
        truck->Add<Jov::VehicleController>();
        return truck;
    });
    // The truck is made through streaming, not directly, so that it holds a counted reference. The
    // count of 0 below then shows that it was released through streaming, which destroying the
    // object alone would not prove.
    auto load = engine::Streaming::Instantiate("TestTruck");
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    engine::Ref<engine::GameObject> truck = load.Result();
    // The spawn manager's pool entry is used as it stands after Boot; only its controller is
    // filled in.
    game->spawnManager->currentTruckPool->RCC = truck->Get<Jov::VehicleController>();

    game->ContinueMission();
    Step();
    EXPECT_FALSE(truck);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("TestTruck"), 0);
    EXPECT_TRUE(game->spawnManager->fromMenuSameTruck);
    EXPECT_TRUE(game->mapLoadingManager->continueMission);
    // Neither count can be negative, so a sum of 0 means that neither scene was requested.
    EXPECT_EQ(Loads("GameScene") + Loads("MenuScene"), 0);
}

TEST_F(GameManagerTest, LeavingForTheMenuSwitchesTheBlurOff) {
    auto* blur = game->cameraManager->mainCamera->Get<platform::postfx::Blur>();
    // The blur must start enabled, or the check after the event would pass without anything having
    // happened. No step lies between, so the event has to switch it off at once.
    ASSERT_TRUE(blur->enabled());
    Jov::Events::UIGamePlay::BackMenuScene.Call();
    EXPECT_FALSE(blur->enabled());
}

TEST_F(GameManagerTest, DrivingAMissionReleasesTheCurrentTruckWhenThereIsOne) {
    engine::AssetCatalogue::RegisterTemplate("TestTruck", [] {
        engine::GameObject* truck = engine::GameObject::Create("TestTruck");
        truck->Add<Jov::VehicleController>();
        return truck;
    });
    Jov::Events::UICommon::StartMissionIWillDrive.Call();  // no truck yet: the game scene loads all the same
    EXPECT_EQ(Loads("GameScene"), 1);
    // The first load has to complete before the event is raised again; a request made while a load
    // is under way is ignored, and the final count would stay at 1.
    ASSERT_TRUE(StepUntil([&] { return game->currentJovSceneType == JovSceneType::GameScene; }));

    auto load = engine::Streaming::Instantiate("TestTruck");
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    engine::Ref<engine::GameObject> truck = load.Result();
    ASSERT_TRUE(truck);
    // A new pool entry replaces the spawn manager's own, this time with an item id as well as the
    // controller. The next start must find this truck and release it before loading the game scene
    // a second time.
    game->spawnManager->currentTruckPool = std::make_shared<Jov::TruckPool>();
    game->spawnManager->currentTruckPool->ItemId = "truck_0";
    game->spawnManager->currentTruckPool->RCC = truck->Get<Jov::VehicleController>();
    Jov::Events::UICommon::StartMissionIWillDrive.Call();
    Step();
    EXPECT_FALSE(truck);
    EXPECT_EQ(engine::Streaming::Test::LiveReferenceCount("TestTruck"), 0);
    EXPECT_EQ(Loads("GameScene"), 2);
}

TEST_F(GameManagerTest, TheShowroomOpensBelowTheWorldAndAReopenReplacesIt) {
    engine::BuiltIn::RegisterTemplate("Showroom", [] { return engine::GameObject::Create("Showroom"); });
    auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();

    game->CloseShowroom();
    EXPECT_TRUE(raised->calls.empty()) << "closing without an open showroom raises nothing";

    game->OpenShowroom();
    // The Ref follows the first showroom itself, while the game manager's field moves on to the
    // new one when the showroom is reopened.
    engine::Ref<engine::GameObject> first = game->showroomObject;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().position(), (engine::Vector3{0, -100, 0}));
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{0.9f, 0.9f, 0.9f}));
    EXPECT_TRUE(environment->showroomActivated);

    game->OpenShowroom();
    // The step lets the replaced showroom's destruction take effect before the reference is
    // tested.
    Step();
    EXPECT_FALSE(first) << "the first showroom is not left behind";
    EXPECT_TRUE(game->showroomObject);

    game->CloseShowroom();
    Step();
    EXPECT_FALSE(game->showroomObject);
    EXPECT_FALSE(environment->showroomActivated);
    EXPECT_EQ(engine::World::FindNamed("Showroom"), nullptr);
    // Reopening raises a second "showroomLoaded" but no "showroomUnloaded" for the one it
    // replaces. Listeners therefore cannot count on the two events coming in pairs.
    EXPECT_EQ(raised->calls, (std::vector<std::string>{"showroomLoaded", "showroomLoaded", "showroomUnloaded"}));
}

TEST_F(GameManagerTest, TheRateUsOfferWaitsSevenSecondsOfPlayedTime) {
    auto* dialogs = NewObject("Dialogs")->Add<Jov::DialogManager>();
    // With the time scale at 0, ten stepped seconds outlast the delay in real time yet add no
    // played time, so the offer must not appear. Afterwards the full delay is still to run,
    // checked 0.1 seconds before and 0.1 seconds after its end.
    engine::Time::setTimeScale(0);
    game->OpenSkippedDialog();
    StepSeconds(10);
    EXPECT_FALSE(dialogs->rateUs);
    engine::Time::setTimeScale(1);
    StepSeconds(GameManager::kRateUsDelaySeconds - 0.1);
    EXPECT_FALSE(dialogs->rateUs);
    StepSeconds(0.2);
    EXPECT_TRUE(dialogs->rateUs);
}

class GameManagerDeleteAccountTest : public GameManagerTest {
protected:
    // The base constructor has already booted by the time this body runs, so the root is built
    // again once the data folder is set.
    GameManagerDeleteAccountTest() {
        UseDataFolder(folder_);
        Boot();
    }
    // folder_ is initialised from scratch_, so scratch_ has to stay declared first. Both are ready
    // before the constructor's body uses them.
    testing_support::ScratchFolder scratch_{"delete-account"};
    const fs::path folder_ = scratch_.path();
};

TEST_F(GameManagerDeleteAccountTest, DeletingTheAccountLeavesNoPreferenceOrCredentialAndQuits) {
    engine::Prefs::SetInt("AutoLoginType", 3);
    engine::Prefs::SetString("QualityType", "High");
    // The values are written out before the deletion. Otherwise they might be missing after the
    // restart simply because they had never been saved.
    ASSERT_TRUE(engine::Prefs::Flush());
    auto& credentials = runtime().System<platform::credentials::CredentialStore>();
    ASSERT_TRUE(credentials.Set("GuestToken", "guest-token"));

    Jov::Events::PlayFab::OnDeleteAccount.Call();
    // The quit is requested while the event is handled, but the runtime ends only with the
    // following step.
    EXPECT_TRUE(engine::App::QuitRequested());
    Step();
    EXPECT_TRUE(runtime().Ended());

    RestartRuntime();  // the next start
    EXPECT_FALSE(engine::Prefs::Has("AutoLoginType"));
    EXPECT_FALSE(engine::Prefs::Has("QualityType"));
    // The store is fetched anew because the earlier reference belongs to the runtime that has
    // ended. An empty key list is stricter than asking for GuestToken alone.
    EXPECT_TRUE(runtime().System<platform::credentials::CredentialStore>().Keys().empty());
}

}  // namespace
