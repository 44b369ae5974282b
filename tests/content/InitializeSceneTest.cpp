/*
 * Boots the start-up scene and checks how its routine advances to the menu, what happens when the
 * store stays silent, and what survives a scene load. The fixture's constructor registers the
 * content and a store that never answers; Boot() then loads the scene and fills in the game and
 * events pointers, so it has to run before the other helpers. Tests push the routine on by marking
 * backend milestones or answering for the store, and read its progress as the number from
 * StartupStep(). A listener kept across loads records the events that arrive meanwhile.
 */
#include <string>
#include <vector>

#include "backend/AccountManager.h"
#include "backend/LoginPanel.h"
#include "backend/PlayFabManager.h"
#include "content/Content.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/PrefManager.h"
#include "core/scene/GameManagerForTruck.h"
#include "core/scene/GameStarter.h"
#include "core/splash/SplashManager.h"
#include "core/time/TimeManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/rendering/Cameras.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/AchievementManager.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/CityName.h"
#include "gameplay/MissionManager.h"
#include "liveops/AppTrackingManager.h"
#include "liveops/IAPManager.h"
#include "platform/store/StorePurchasing.h"
#include "liveops/MaintenancePanel.h"
#include "liveops/MediationManager.h"
#include "liveops/NotificationManager.h"
#include "liveops/ReviewManager.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/MinimapCamera.h"
#include "presentation/MinimapCameraController.h"
#include "presentation/QualityManager.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"
#include "world/MapLoadingManager.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/FirstGarageMapPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/framework/CanvasBlockManager.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/UIManager.h"
#include "world/AppStateManager.h"
#include "world/BaseSceneManager.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace {

using Jov::GameManager;

// What the start-up scene's screens hear of the start-up, kept across scene loads.
class StartupEvents : public engine::Component {
public:
    // One entry per call, in order of arrival. An empty list means the event was never raised,
    // which a single flag could not tell apart from a call with false.
    std::vector<bool> maintenance;
    std::vector<Jov::JovSceneType> completed;
    // Each handler added here is removed in OnDisabled() with the same object and method, so the
    // two lists must be changed together. A handler left behind would still name this component
    // after it is gone.
    void OnEnabled() override {
        Jov::Events::UIInitialize::ShowMaintenancePanel += {this, &StartupEvents::OnMaintenance};
        Jov::Events::JovScene::SceneLoadCompleted += {this, &StartupEvents::OnCompleted};
    }
    void OnDisabled() override {
        Jov::Events::UIInitialize::ShowMaintenancePanel -= {this, &StartupEvents::OnMaintenance};
        Jov::Events::JovScene::SceneLoadCompleted -= {this, &StartupEvents::OnCompleted};
    }

private:
    void OnMaintenance(bool show) { maintenance.push_back(show); }
    void OnCompleted(Jov::JovSceneType type) { completed.push_back(type); }
};

// Starts from a store that stays silent, so a test decides for itself when, or whether, the store
// wait ends: by StoreAnswers() or by letting the time-out pass.
class InitializeSceneTest : public testing_support::EngineTest {
protected:
    InitializeSceneTest() {
        content::RegisterAll();
        // Set before any scene loads, so the routine meets a silent store the first time it asks
        // and stays at step 3.
        runtime().System<platform::store::StorePurchasing>().SetInitializeOutcome(
            platform::store::InitializeOutcome::Never());
        // The menu scene is a later piece of content; an empty one stands in so the load can complete.
        if (!engine::Scenes::IsRegistered("MenuScene"))
            engine::Scenes::Register("MenuScene", [](engine::Scene& scene) { scene.CreateRoot("Menu"); });
        // The scene's builder and its catalogue entry are registered separately, so each has its
        // own check. A menu scene that RegisterAll() already supplied is left as it is.
        if (!engine::AssetCatalogue::Find("MenuScene")) engine::AssetCatalogue::RegisterScene("MenuScene", "MenuScene");
    }

    // The listener is enabled and kept across loads before the scene is loaded, so it hears events
    // from the first frame on and is still there when the menu replaces the start-up scene. Boot()
    // returns void because the ASSERT macros can only be used in a function that does.
    void Boot() {
        engine::GameObject* listener = NewObject("Listener");
        events = listener->Add<StartupEvents>();
        engine::World::KeepAcrossLoads(listener);
        engine::Scenes::Load(content::kStartupScene);
        Step();
        game = GameManager::Instance.get();
        ASSERT_NE(game, nullptr);
    }

    // The 23 managers the start-up initialises, in its order.
    std::vector<std::pair<std::string, bool>> InitFlags() const {
        // The order of the rows matters: Initialized() reports names in this order, whatever order
        // they became ready in. The names are plain labels for the comparisons, so a row needs
        // both its label and its flag changed together. The IAP manager has no row, which lets all
        // 23 be ready while the store is not.
        return {
            {"PrefManager", game->prefManager->IsInitialized()},
            {"QualityManager", game->qualityManager->IsInitialized()},
            {"SpawnManager", game->spawnManager->IsInitialized()},
            {"AppTrackingManager", game->appTrackingManager->IsInitialized()},
            {"AccountManager", game->accountManager->IsInitialized()},
            {"JovSceneManager", game->jovSceneManager->IsInitialized()},
            {"BaseSceneManager", game->baseSceneManager->IsInitialized()},
            {"AppStateManager", game->appStateManager->IsInitialized()},
            {"AssetManager", game->assetManager->IsInitialized()},
            {"EnvironmentManager", game->environmentManager->IsInitialized()},
            {"MissionManager", game->missionManager->IsInitialized()},
            {"CharacterManager", game->characterManager->IsInitialized()},
            {"GameplayManager", game->gameplayManager->IsInitialized()},
            {"MediationManager", game->mediationManager->IsInitialized()},
            {"NotificationManager", game->notificationManager->IsInitialized()},
            {"SoundManager", game->soundManager->IsInitialized()},
            {"LocalizationManager", game->localizationManager->IsInitialized()},
            {"AchievementManager", game->achievementManager->IsInitialized()},
            {"TimeManager", game->timeManager->IsInitialized()},
            {"UIManager", game->uiManager->IsInitialized()},
            {"ReviewManager", game->reviewManager->IsInitialized()},
            {"RedDotUIManager", game->redDotUIManager->IsInitialized()},
            {"CameraManager", game->cameraManager->IsInitialized()},
        };
    }
    int InitializedCount() const {
        int count = 0;
        // A bool adds as 0 or 1, so the sum is the number of managers that are ready.
        for (const auto& [name, ready] : InitFlags()) count += ready;
        return count;
    }
    std::vector<std::string> Initialized() const {
        std::vector<std::string> names;
        // Names come out in table order, not in order of readiness. LocalizationManager is ready
        // first, yet it stands last in a list that also holds PrefManager and SpawnManager.
        for (const auto& [name, ready] : InitFlags())
            if (ready) names.push_back(name);
        return names;
    }

    // Brings the routine to the store wait with the backend stand-in reporting ready.
    // The store held its answer (the fixture's store never answers); it gives it now, as a store started
    // afresh. Without a receipt key it answers with its failure, which ends the start-up's wait as well.
    void StoreAnswers() {
        auto& store = runtime().System<platform::store::StorePurchasing>();
        store.Restart();
        // Replaces the constructor's Never() outcome. It has to be in place before Initialize(),
        // the call that brings the answer to the game's own listener.
        store.SetInitializeOutcome(platform::store::InitializeOutcome::Succeed());
        store.Initialize(*game->iapManager->iapListener, platform::store::StoreConfiguration());
    }

    // Marks both backend milestones up front, so steps 1 and 2 pass without further help and the
    // routine stops at 3, where it waits for the store. The limit of 1200 is generous because the
    // splash has to play out on the way. Needs Boot() first, as game is null until then.
    void RunToStoreWait() {
        game->playFabManager->TestMarkCatalogueLoaded();
        game->playFabManager->TestMarkStartupFinished();
        ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 3; }, 1200));
    }

    // Both stay null until Boot(). The plain pointers remain usable over scene loads because the
    // listener is kept across them and the game manager sits in the persistent scene.
    StartupEvents* events = nullptr;
    GameManager* game = nullptr;
};

TEST_F(InitializeSceneTest, EveryScreenGoesLiveAndTheRootHoldsEveryManager) {
    Boot();
    engine::GameObject* canvas = engine::World::FindNamed("InitializeCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->activeInHierarchy());
    for (const char* screen : {"SplashAnimation", "MaintenancePanel", "LoginPanel"})
        EXPECT_NE(canvas->ChildNamed(screen), nullptr) << screen;
    // Compares addresses: the manager must belong to the persistent scene itself, or the next load
    // would take it away with the start-up scene.
    EXPECT_EQ(game->gameObject().scene(), &engine::World::Current().PersistentScene());
    ASSERT_TRUE(Jov::UIManagerErrorInfo::Instance);
    EXPECT_EQ(Jov::UIManagerErrorInfo::Instance->gameObject().scene(), &engine::World::Current().PersistentScene())
        << "the overlays outlive the start-up scene";
    EXPECT_EQ(engine::App::SleepTimeout(), engine::App::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::App::BackgroundLoadingPriority(), engine::App::ThreadPriority::High);

    // Emptied first, so the count below covers only what the next frame logs and not messages from
    // booting.
    log().Clear();
    Step();  // the routine starts and checks its references
    EXPECT_EQ(log().Count("is not set", engine::LogType::Error), 0);
    EXPECT_TRUE(game->cameraManager->mainCamera);
    EXPECT_TRUE(game->cameraManager->connectorCamera);
    EXPECT_EQ(engine::Cameras::Main(), game->cameraManager->mainCamera.get()) << "the engine finds the main camera";

    auto* login = canvas->ChildNamed("LoginPanel")->Get<Jov::LoginPanel>();
    EXPECT_TRUE(login->canvasGroup);
    // The login screen is present but fully transparent at this point, which is why the input
    // check further down has to open its group by hand.
    EXPECT_EQ(login->canvasGroup->opacity(), 0.f);
    EXPECT_TRUE(login->loginGuest && login->loginGoogle && login->loginApple && login->loginFacebook);

    // The input block lies over every screen, lifted until a press-animated button raises it.
    ASSERT_TRUE(Jov::CanvasBlockManager::instance);
    Jov::CanvasBlockManager& block = *Jov::CanvasBlockManager::instance;
    EXPECT_FALSE(block._blockPanel->activeSelf());
    engine::GameObject& guest = login->loginGuest->gameObject();
    // The login group is made to take input, so that a tap which fails to reach the guest button
    // can be put down to the block alone.
    login->canvasGroup->setBlocksInput(true);
    login->canvasGroup->setInteractable(true);
    block.BlockCanvas();
    // Tap() reports what the finger lands on as well as what it presses. With the block raised,
    // the finger lands on the block panel and not on the button under it.
    EXPECT_EQ(engine::EventSystem::Test::Tap(guest).hit.get(), block._blockPanel.get());
    // Nothing lifts the block explicitly. It has to come down by itself within 0.6 seconds, after
    // which the same tap presses the guest button.
    StepSeconds(0.6);
    EXPECT_EQ(engine::EventSystem::Test::Tap(guest).pressed.get(), &guest);
}

TEST_F(InitializeSceneTest, TheMissionsShareTheWorldsMapPartsAndTheFirstGarageMapListensOnceShown) {
    Boot();
    const Jov::MissionManager& missions = *game->missionManager;
    const Jov::MapLoadingManager& world = *game->mapLoadingManager;
    // The sizes are asserted first because the loop indexes both lists with one counter; a shorter
    // mission list would be read past its end.
    ASSERT_EQ(missions.cityReferenceList.size(), world.cityReferenceList.size());
    // Entries are compared place by place, so both lists must hold the same cities in the same
    // order, each with the same map part.
    for (std::size_t i = 0; i < world.cityReferenceList.size(); ++i) {
        EXPECT_EQ(missions.cityReferenceList[i].cityType, world.cityReferenceList[i].cityType) << i;
        EXPECT_EQ(missions.cityReferenceList[i].mapPart, world.cityReferenceList[i].mapPart) << i;
    }
    ASSERT_EQ(missions.villageReferenceList.size(), world.villageReferenceList.size());
    for (std::size_t i = 0; i < world.villageReferenceList.size(); ++i) {
        EXPECT_EQ(missions.villageReferenceList[i].villageType, world.villageReferenceList[i].villageType) << i;
        EXPECT_EQ(missions.villageReferenceList[i].mapPart, world.villageReferenceList[i].mapPart) << i;
    }

    // The map camera picks and gates its rendering; the start-up map world holds a marker per city.
    engine::GameObject& mapCamera = game->cameraManager->minimapWorldCamera->gameObject();
    EXPECT_NE(mapCamera.Get<Jov::MinimapCamera>(), nullptr);
    // The static instance must be the controller on this very camera, not another one elsewhere in
    // the world.
    EXPECT_EQ(Jov::MinimapCameraController::Instance.get(), mapCamera.Get<Jov::MinimapCameraController>());
    engine::GameObject* mapWorld = engine::World::FindNamed("FirstGarageMapWorld");
    ASSERT_NE(mapWorld, nullptr);
    EXPECT_NE(mapWorld->ChildNamed("Berlin")->Get<Jov::CityName>(), nullptr);

    auto* firstGarage = engine::World::FindFirst<Jov::FirstGarageMapPanel>();
    ASSERT_NE(firstGarage, nullptr);
    auto* map = firstGarage->mapPanel->gameObject().Get<Jov::MapPanel>();
    ASSERT_NE(map, nullptr);
    // The panel is disabled first, so if it is listening afterwards, that can only come from the
    // show event.
    map->Disable();
    Jov::Events::UIInitialize::ShowFirstGarageMapPanel.Call();
    EXPECT_TRUE(map->IsListening()) << "shown, the map listens for the first-garage pick";
}

TEST_F(InitializeSceneTest, TheMainCameraCarriesTheRigsBrainAndTheBlurTheMenuReturnSwitchesOff) {
    Boot();
    engine::GameObject& mainCamera = game->cameraManager->mainCamera->gameObject();
    EXPECT_NE(mainCamera.Get<platform::camerarig::CameraBrain>(), nullptr);
    auto* blur = mainCamera.Get<platform::postfx::Blur>();
    ASSERT_NE(blur, nullptr);
    // Asserted on before the event, so the check after it proves a change and not a blur that was
    // off all along.
    ASSERT_TRUE(blur->enabled());
    Jov::Events::UIGamePlay::BackMenuScene.Call();
    EXPECT_FALSE(blur->enabled());
}

// Walks through the steps one gate at a time: the catalogue mark takes the routine from 0 to 1,
// the splash to 2, the startup-finished mark to 3, and the store's answer on to 5 and the menu.
TEST_F(InitializeSceneTest, WithTheStandInsReadyInTurnTheStartUpReachesTheMenu) {
    Boot();
    Step();
    EXPECT_EQ(game->StartupStep(), 0);
    EXPECT_FALSE(engine::Log::Enabled());

    game->playFabManager->TestMarkCatalogueLoaded();
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 1; }));
    EXPECT_TRUE(game->IsPfEconomyInitialized);
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 2; }, 1200));  // the splash plays out
    // Extra frames show that the routine is held at 2 by the missing backend mark and is not
    // merely slow to move on. The same is done at 3 for the store.
    Step(5);
    EXPECT_EQ(game->StartupStep(), 2);

    game->playFabManager->TestMarkStartupFinished();
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 3; }));
    Step(5);
    EXPECT_EQ(game->StartupStep(), 3);
    // The localisation reports ready by itself once its tables are up; the others wait for their Init().
    EXPECT_EQ(Initialized(), std::vector<std::string>{"LocalizationManager"});
    // Empty, not false: the maintenance screen has been told neither to show nor to hide so far.
    EXPECT_TRUE(events->maintenance.empty());

    // The order is seen from inside the one frame: when the account manager reports its Init, exactly the
    // managers listed before it are initialised.
    std::vector<std::string> readyAtAccountInit;
    // The sink runs while the message is being logged, so it catches the flags in the middle of
    // the frame; looking after the step would find all 23 set. If the message never comes, the
    // list stays empty and the comparison below fails. The sink writes to a local variable, so it
    // is removed before the test ends.
    const int sink = engine::Log::AddSink([&](const std::string& message, const std::string&, engine::LogType) {
        if (message == "[AccountManager] - Init") readyAtAccountInit = Initialized();
    });
    StoreAnswers();
    ASSERT_TRUE(StepUntil([&] { return game->accountManager->IsInitialized(); }));
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(InitializedCount(), 23) << "every Init() runs in the same frame";
    EXPECT_EQ(readyAtAccountInit,
              (std::vector<std::string>{"PrefManager", "QualityManager", "SpawnManager", "AppTrackingManager",
                                        "LocalizationManager"}));
    // One entry with the value false: the hide was sent once, and no show came before it.
    EXPECT_EQ(events->maintenance, std::vector<bool>{false});
    // The managers are up, but the menu load has not been asked for yet. The count goes to 1 only
    // with the next step.
    EXPECT_EQ(engine::Streaming::Test::LoadCount("MenuScene"), 0);

    // The routine ends at the next frame's test, paused or not. The banner's 0.2-s call is scheduled just
    // before the menu load, whose clean-up kills every delayed call; the loading screen shows the banner while
    // the menu streams in, and the load's completion hides it.
    engine::Time::setTimeScale(0);
    Step();
    EXPECT_EQ(game->StartupStep(), 5);
    EXPECT_EQ(engine::Streaming::Test::LoadCount("MenuScene"), 1);
    // Remembers whether the banner was seen in any frame. It is hidden again once the load
    // completes, so a single look after the loop would miss it.
    bool bannerShown = false;
    ASSERT_TRUE(StepUntil([&] {
        bannerShown = bannerShown || game->mediationManager->IsBannerShowing();
        return !events->completed.empty();
    }));
    EXPECT_TRUE(bannerShown);  // the loading screen's, over the load

    // The root and its managers stay as the menu replaces the start-up scene.
    EXPECT_EQ(events->completed, std::vector<Jov::JovSceneType>{Jov::JovSceneType::MenuScene});
    EXPECT_EQ(game->currentJovSceneType, Jov::JovSceneType::MenuScene);
    EXPECT_EQ(engine::World::FindNamed("InitializeCanvas"), nullptr);
    ASSERT_TRUE(Jov::CanvasBlockManager::instance) << "the menu's input block took over from the start-up's";
    // The block's scene is compared with the menu canvas's, which tells the menu's own block from
    // one left over from the start-up scene.
    EXPECT_EQ(Jov::CanvasBlockManager::instance->gameObject().scene(), engine::World::FindNamed("MenuCanvas")->scene());
    EXPECT_FALSE(Jov::CanvasBlockManager::instance->_blockPanel->activeSelf());
    EXPECT_EQ(GameManager::Instance.get(), game);
    EXPECT_FALSE(game->mediationManager->IsBannerShowing());
    ASSERT_TRUE(Jov::MainMenuPanel::Instance);
    EXPECT_EQ(Jov::MainMenuPanel::Instance->currentPanel, "mainMenu") << "the menu manager opened the main menu";
}

TEST_F(InitializeSceneTest, AStoreThatNeverInitialisesDoesNotKeepThePlayerFromTheMenu) {
    Boot();
    RunToStoreWait();
    const double storeStartedAt = engine::Time::realTime();  // at most the store's time-out after its start
    // The limit turns the time-out plus one spare second into frames. A time-out of 5 seconds at a
    // quarter of a second per frame would give 6 / 0.25 = 24 frames.
    ASSERT_TRUE(StepUntil([&] { return game->StartupStep() == 5; },
                          static_cast<int>((game->storeInitializeTimeout + 1) / kFrame)));
    // One frame of slack is allowed, because the wait can only be seen to end when a frame runs.
    EXPECT_LE(engine::Time::realTime() - storeStartedAt, game->storeInitializeTimeout + kFrame);
    // The start-up goes on without the store: its manager stays uninitialised while the 23 in the
    // table, which does not include it, are all ready.
    EXPECT_FALSE(game->iapManager->IsInitialized());
    EXPECT_EQ(log().Count("the store did not initialise", engine::LogType::Warning), 1);
    EXPECT_EQ(InitializedCount(), 23);
    EXPECT_EQ(engine::Streaming::Test::LoadCount("MenuScene"), 1);
}

TEST_F(InitializeSceneTest, ReloadingTheStartUpSceneKeepsTheFirstRootAndItsManagers) {
    Boot();
    RunToStoreWait();
    // Taken before the reload, so the comparisons below are made against the first instances and
    // not against whatever the second load brings.
    const engine::Ref<Jov::PlayFabManager> backend = Jov::PlayFabManager::Instance;
    const engine::Ref<Jov::PrefManager> prefs = Jov::PrefManager::Instance;
    const engine::Ref<Jov::SplashManager> splash = Jov::SplashManager::Instance;
    const engine::Ref<Jov::AssetManager> assets = Jov::AssetManager::Instance;
    const engine::Ref<Jov::JovSceneManager> scenes = Jov::JovSceneManager::Instance;

    // Raising the quit event loads the start-up scene a second time while the first routine is
    // still waiting at step 3.
    Jov::Events::UIMenu::OnAppQuit.Call();
    Step(3);
    ASSERT_NE(engine::World::FindNamed("InitializeCanvas"), nullptr) << "the start-up scene was loaded again";
    EXPECT_EQ(GameManager::Instance.get(), game);
    // The reloaded scene brings its own root, so finding just one shows that the newcomer has been
    // dropped. That the survivor is the first one is checked by the line above.
    EXPECT_EQ(engine::World::FindAll<GameManager>(true).size(), 1u);
    EXPECT_EQ(game->StartupStep(), 3) << "the first routine goes on";
    // Every manager still reaches the live one, not a destroyed copy.
    EXPECT_TRUE(backend && Jov::PlayFabManager::Instance == backend);
    // Two conditions in one: the held reference must still be set, and Instance must still equal
    // it.
    EXPECT_TRUE(prefs && Jov::PrefManager::Instance == prefs);
    EXPECT_TRUE(splash && Jov::SplashManager::Instance == splash);
    EXPECT_TRUE(assets && Jov::AssetManager::Instance == assets);
    EXPECT_TRUE(scenes && Jov::JovSceneManager::Instance == scenes);
    // The scene's persistent holders do not pile up either.
    EXPECT_EQ(engine::World::FindAll<Jov::GameStarter>(true).size(), 1u);
    EXPECT_EQ(engine::World::FindAll<Jov::GameManagerForTruck>(true).size(), 1u);

    // The routine that was waiting before the reload has to be able to finish after it, through
    // the same game manager.
    StoreAnswers();
    EXPECT_TRUE(StepUntil([&] { return game->StartupStep() == 5; }));
}

TEST_F(InitializeSceneTest, TheMaintenanceScreenShowsOnTheWatchdogAndItsButtonQuits) {
    Boot();
    Step();
    auto* screen = engine::World::FindNamed("InitializeCanvas")->ChildNamed("MaintenancePanel");
    auto* group = screen->Get<engine::PanelGroup>();
    // No backend milestone is marked in this test, so nothing calls the watchdog off and it runs
    // its full time. The extra 0.1 second below takes the clock just past the limit.
    game->MaintenanceCheck();
    StepSeconds(GameManager::kMaintenanceWaitSeconds + 0.1);
    EXPECT_EQ(events->maintenance, std::vector<bool>{true});
    EXPECT_EQ(group->opacity(), 1.f);
    EXPECT_TRUE(group->interactable() && group->blocksInput());

    // Fires the button's action directly, without a tap, so this checks what the button does and
    // not whether a finger can reach it.
    screen->Get<Jov::MaintenancePanel>()->okButton->Fire();
    EXPECT_TRUE(engine::App::QuitRequested());
}

}  // namespace
