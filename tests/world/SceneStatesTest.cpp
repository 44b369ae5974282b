/*
 * Checks how the app's states follow one another and how scenes are loaded and unloaded, mostly
 * through log lines and recorded events. AppStateManager is first tested without a scene manager,
 * then BaseSceneManager by itself, and the last test joins the two, so that a state change loads
 * and unloads real scenes. Loads run over several frames, so the tests start them, step until a
 * condition holds and then look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/resources/Streaming.h"
#include "support/EngineTest.h"
#include "world/AppStateManager.h"
#include "world/BaseSceneManager.h"
#include "world/WorldFixture.h"

namespace {

using engine::LoadSceneMode;
using Jov::JovSceneType;
using world_testing::WorldTest;

// The state and scene lines of the log, in order.
std::vector<std::string> StateLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    // Matches the word with a capital S anywhere in a message, so the comparisons below cover
    // every such line and an unexpected one fails them.
    for (const auto& line : log.Lines())
        if (line.message.find("State") != std::string::npos) lines.push_back(line.message);
    return lines;
}

class AppStateManagerTest : public testing_support::EngineTest {
protected:
    AppStateManagerTest() {
        states = NewObject("GameManager")->Add<Jov::AppStateManager>();
        Step();
        // Drops what start-up logged, so each test counts its own lines alone.
        log().Clear();
    }
    Jov::AppStateManager* states = nullptr;
};

TEST_F(AppStateManagerTest, AChangeLeavesTheCurrentStateAndEntersTheNextOnlyWhenBothDiffer) {
    EXPECT_EQ(states->CurrentStateType(), JovSceneType::None);
    EXPECT_EQ(states->CurrentState(), nullptr);

    states->ChangeState(JovSceneType::Initialize);
    EXPECT_EQ(StateLines(log()), std::vector<std::string>{"Enter Init State"}) << "nothing to leave at first";

    states->ChangeState(JovSceneType::Initialize);
    EXPECT_EQ(StateLines(log()).size(), 1u) << "the current type is neither left nor entered again";

    states->ChangeState(JovSceneType::MenuScene);
    // The old state is left before the new one is entered, so the two are never active together.
    EXPECT_EQ(StateLines(log()), (std::vector<std::string>{"Enter Init State", "Exit Init State", "Enter Menu State"}));
    EXPECT_EQ(states->CurrentStateType(), JovSceneType::MenuScene);
}

// None and Master have no state behind them. None is also the type reported before the first
// change, yet asking for it does not lead back to having no state.
class UnregisteredStateTest : public AppStateManagerTest, public testing::WithParamInterface<JovSceneType> {};

TEST_P(UnregisteredStateTest, IsLoggedAndChangesNothing) {
    // Starts from a real state, so that a wrongful exit would have something to leave and would
    // show in the log.
    states->ChangeState(JovSceneType::Initialize);
    Jov::BaseState* before = states->CurrentState();
    log().Clear();

    states->ChangeState(GetParam());
    EXPECT_EQ(states->CurrentStateType(), JovSceneType::Initialize);
    EXPECT_EQ(states->CurrentState(), before);
    // The lookup has to come before the exit. In the other order a failed change would already
    // have left Init.
    EXPECT_EQ(log().Count("Exit Init State"), 0);
    EXPECT_EQ(log().Count("ChangeState: RETURN", engine::LogType::Error), 1);
}

INSTANTIATE_TEST_SUITE_P(NoneAndMaster, UnregisteredStateTest,
                         testing::Values(JovSceneType::None, JovSceneType::Master));

// The base scene manager with the persistent managers, beside the scene loader and the world's scenes.
class BaseSceneManagerTest : public WorldTest {
protected:
    BaseSceneManagerTest() {
        engine::GameObject* managers = NewObject("SceneManagers");
        // A single load clears away the objects of the old scene, and the manager must outlive the
        // loads it starts.
        engine::World::KeepAcrossLoads(managers);
        scenes = managers->Add<Jov::BaseSceneManager>();
        Step();
    }
    Jov::BaseSceneManager* scenes = nullptr;
};

TEST_F(BaseSceneManagerTest, AnAdditiveLoadIsAnnouncedKeptAndCompletedAtOnce) {
    EXPECT_TRUE(log().Contains("[BaseSceneManager]"));
    // Forget lets the task run on without being awaited. The load goes on in the frames stepped
    // below.
    scenes->LoadSceneAsync(JovSceneType::GameScene, LoadSceneMode::Additive).Forget();
    EXPECT_TRUE(
        log().Contains("[BaseSceneManager] - LoadSceneAsync: (SceneType: GameScene) (LoadSceneMode: Additive)"));
    // No frame has passed, so the start is announced within the call itself.
    ASSERT_EQ(events->Count("started GameScene"), 1);
    const auto handle = events->startedHandles.back();

    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }));
    EXPECT_EQ(events->Count("completed GameScene"), 1) << "in the frame the load completes, with no delay";
    ASSERT_TRUE(scenes->Holds(JovSceneType::GameScene));
    EXPECT_NE(scenes->SceneOf(JovSceneType::GameScene), nullptr);
    // The loader's current type and scene must agree with what the manager holds, since both
    // describe the same load.
    EXPECT_EQ(loader->currentSceneType, JovSceneType::GameScene);
    EXPECT_EQ(loader->currentScene.get(), scenes->SceneOf(JovSceneType::GameScene));
    EXPECT_TRUE(log().Contains("OnLoadSceneAsyncCompleted: _additiveSceneInstances.Add() -> GameScene"));

    // A scene already held is refused before anything starts: the load count and the number of
    // start events both stay at 1.
    scenes->LoadSceneAsync(JovSceneType::GameScene, LoadSceneMode::Additive).Forget();
    Step(3);
    EXPECT_TRUE(log().Contains("[BaseSceneManager] - LoadSceneAsync: RETURN -> Scene already loaded!"));
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GameScene"), 1);
    EXPECT_EQ(events->Count("started GameScene"), 1);

    scenes->UnloadSceneAsync(JovSceneType::GameScene).Forget();
    ASSERT_TRUE(StepUntil([&] { return !scenes->Holds(JovSceneType::GameScene); }));
    EXPECT_FALSE(engine::Scenes::IsLoaded("GameScene"));
    EXPECT_TRUE(log().Contains("UnloadSceneAsync: _additiveSceneInstances.Remove() -> GameScene"));
}

TEST_F(BaseSceneManagerTest, ASingleLoadIsNeitherAnnouncedNorKeptAndAnUnkeptTypeIsNotUnloaded) {
    // Start-up events are already in the list, so the check below begins after them.
    const auto before = events->lines.size();
    scenes->LoadSceneAsync(JovSceneType::MenuScene, LoadSceneMode::Single).Forget();
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::IsLoaded("MenuScene"); }));
    // Gives a late completion event time to appear. Checking as soon as the scene is loaded could
    // miss it.
    Step(30);
    for (std::size_t i = before; i < events->lines.size(); ++i) {
        EXPECT_NE(events->lines[i], "started MenuScene");
        EXPECT_NE(events->lines[i], "completed MenuScene");
    }
    EXPECT_FALSE(scenes->Holds(JovSceneType::MenuScene));

    // A single load is not kept in the additive list, so there is nothing to release. The request
    // ends in one error and the menu remains.
    scenes->UnloadSceneAsync(JovSceneType::MenuScene).Forget();
    Step(3);
    EXPECT_EQ(log().Count("UnloadSceneAsync: RETURN", engine::LogType::Error), 1);
    EXPECT_TRUE(engine::Scenes::IsLoaded("MenuScene")) << "the menu stays";
}

TEST_F(BaseSceneManagerTest, TheGameStateAddsTheGameSceneAndTakesItAwayAsTheMenuStateLoadsTheMenu) {
    // Both managers share the object that survives loads, so the state manager is still there
    // after the menu replaces the scene.
    auto* states = scenes->gameObject().Add<Jov::AppStateManager>();
    Step();
    states->ChangeState(JovSceneType::GameScene);
    ASSERT_TRUE(StepUntil([&] { return scenes->Holds(JovSceneType::GameScene); }));

    states->ChangeState(JovSceneType::MenuScene);
    // Leaving the game state releases the game scene and entering the menu state loads the menu.
    // Each is waited for separately, as they may finish in different frames.
    ASSERT_TRUE(StepUntil([&] { return !scenes->Holds(JovSceneType::GameScene); }));
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::IsLoaded("MenuScene"); }));
    EXPECT_FALSE(engine::Scenes::IsLoaded("GameScene"));
    EXPECT_EQ(engine::Streaming::Test::LoadCount("MenuScene"), 1);
}

}  // namespace
