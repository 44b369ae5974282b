#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "engine/LogCapture.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/resources/Streaming.h"
#include "engine/resources/UnusedAssets.h"
#include "presentation/EnvironmentManagerGame.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using world_testing::WorldTest;

class JovSceneManagerTest : public WorldTest {};

TEST_F(JovSceneManagerTest, OneSwitchAtATimeCompletingAQuarterSecondOfRealTimeAfterTheLoadWithTheBannerHidden) {
    mediation->Init();  // creates the banner and shows it
    engine::Time::setTimeScale(0);
    loader->LoadSceneAsync(JovSceneType::GameScene).Forget();
    loader->LoadSceneAsync(JovSceneType::GameScene).Forget();
    EXPECT_EQ(events->Count("started GameScene"), 1);
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GameScene"), 1);
    ASSERT_EQ(events->startedHandles.size(), 1u);
    const auto handle = events->startedHandles[0];
    EXPECT_TRUE(handle.IsValid()) << "the event carries the request made before it";

    ASSERT_TRUE(StepUntil([&] { return loader->currentSceneType == JovSceneType::GameScene; }));
    const double completedAt = engine::Time::realTime();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(loader->currentScene.get(), handle.Result().scene());
    EXPECT_TRUE(mediation->IsBannerShowing());

    // Inside the quarter second a request is dropped; the completion comes paused too.
    loader->LoadSceneAsync(JovSceneType::MenuScene).Forget();
    EXPECT_EQ(engine::Streaming::Test::LoadCount("MenuScene"), 0);
    ASSERT_TRUE(StepUntil([&] { return events->Count("completed GameScene") == 1; }));
    const double delay = events->TimeOf("completed GameScene") - completedAt;
    EXPECT_GE(delay, 0.25 - 1e-9);
    EXPECT_LT(delay, 0.25 + 2 * kFrame);
    EXPECT_FALSE(mediation->IsBannerShowing());

    LoadTopLevel(JovSceneType::MenuScene);
    EXPECT_EQ(loader->currentSceneType, JovSceneType::MenuScene);
}

TEST_F(JovSceneManagerTest, AtTheStartOfTheMenuAndTheGameSceneTheWorldIsReadyBeforeTheLoadCompletes) {
    LoadTopLevel(JovSceneType::MenuScene);
    // The menu's UI manager gives the handshake as it starts; the streaming answers it at once.
    EXPECT_EQ(events->lines, (std::vector<std::string>{"started MenuScene", "grid completed 0.0", "world ready",
                                                       "completed MenuScene"}));
    EXPECT_FALSE(log().Contains("currentPart error"));

    events->lines.clear();
    LoadTopLevel(JovSceneType::GameScene);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"started GameScene", "grid completed 0.0", "world ready",
                                                       "completed GameScene"}));
    EXPECT_EQ(log().Count("currentPart error", engine::LogType::Error), 1);
}

// A failed load and a failing handler of the start event each leave the loader free for the next switch.
class JovSceneManagerFailureTest : public WorldTest, public testing::WithParamInterface<bool> {};

struct ThrowingStartHandler : engine::Component {
    void OnEnabled() override { Jov::Events::JovScene::SceneLoadStarted += {this, &ThrowingStartHandler::Throw}; }
    void OnDisabled() override { Jov::Events::JovScene::SceneLoadStarted -= {this, &ThrowingStartHandler::Throw}; }
    void Throw(JovSceneType, engine::LoadHandle<engine::SceneInstance>) { throw std::runtime_error("handler"); }
};

TEST_P(JovSceneManagerFailureTest, TheLoaderCanLoadTheMenuNext) {
    const bool failKey = GetParam();
    LoadTopLevel(JovSceneType::MenuScene);
    // The load may take the thrower's scene down with it: hold it by a reference that knows.
    engine::Ref<engine::GameObject> thrower;
    if (failKey) {
        engine::Streaming::Test::FailKey("GameScene");
    } else {
        thrower = NewObject("Thrower");
        thrower->Add<ThrowingStartHandler>();
        Step();
    }
    loader->LoadSceneAsync(JovSceneType::GameScene).Forget();
    Step(30);
    if (failKey) {
        EXPECT_EQ(loader->currentSceneType, JovSceneType::MenuScene) << "the scene before stays current";
        EXPECT_EQ(log().Count("LoadSceneAsync: GameScene", engine::LogType::Error), 1);
    }
    if (thrower) engine::World::Destroy(thrower.get());
    Step();

    LoadTopLevel(JovSceneType::MenuScene);
    EXPECT_EQ(loader->currentSceneType, JovSceneType::MenuScene);
}

// Each guard of the loader, asked as the game asks it: the showroom opened a second time while it loads, the
// clubs unloaded with neither loaded, the current grid activated with none loaded.
TEST_F(JovSceneManagerTest, TheGuardsTurnAwayARequestWithNothingToDo) {
    LoadTopLevel(JovSceneType::GameScene);
    {
        SCOPED_TRACE("the showroom opened twice");
        Jov::Events::UIMenu::ShowShowroomPanel.Call();
        EXPECT_TRUE(loader->IsShowroomActive);
        loader->IsShowroomActive = false;  // as the showroom truck's spawn clears it
        Jov::Events::UIMenu::ShowShowroomPanel.Call();
        EXPECT_FALSE(loader->IsShowroomActive) << "the second opening is ignored while the first loads";
        Jov::Events::UIMenu::ShowMainMenuPanel.Call();  // back on the main menu, the showroom is put away
        Jov::Events::UIMenu::ShowShowroomPanel.Call();
        EXPECT_TRUE(loader->IsShowroomActive) << "put away, it opens again";
        Jov::Events::UIMenu::ShowMainMenuPanel.Call();
    }
    {
        SCOPED_TRACE("unloading the clubs with none loaded");
        engine::GameObject* detailBlock = Jov::EnvironmentManagerGame::Instance->cityDetailsParent->parent();
        detailBlock->SetActive(false);
        log().Clear();
        const std::size_t scenes = engine::Scenes::Loaded().size();
        const int sweeps = engine::UnusedAssets::FreeCount();
        loader->UnloadClubScenes();
        Step(3);
        EXPECT_EQ(engine::Scenes::Loaded().size(), scenes) << "nothing unloaded";
        EXPECT_EQ(log().Count("", engine::LogType::Error), 0);
        EXPECT_TRUE(detailBlock->activeSelf()) << "the city's details come back all the same";
        StepSeconds(1.1);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps + 1);
    }
    {
        SCOPED_TRACE("activating a grid with none loaded");
        const int ready = events->Count("world ready");
        loader->ActivateCurrentGridScene().Forget();
        StepSeconds(2.5);
        EXPECT_FALSE(log().Contains("ActivateCurrentGridScene "));
        EXPECT_EQ(events->Count("world ready"), ready);
    }
}

INSTANTIATE_TEST_SUITE_P(FailedKeyOrThrowingHandler, JovSceneManagerFailureTest, testing::Bool());

}  // namespace
