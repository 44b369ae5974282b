/*
 * Drives the runtime frame by frame and checks which scenes are loaded, which objects survive a
 * load and when a load reports that it is done. The fixture registers three scenes by name, and a
 * test starts a load, steps frames and reads the outcome from the load's handle, Scenes and World.
 * Two tests at the end leave scene loading aside: one restarts the runtime to see that preferences
 * were stored, the other follows the shutdown after a quit request.
 */
#include <filesystem>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Task.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

using engine::LoadSceneMode;
using engine::Scenes;

class SceneTest : public testing_support::EngineTest {
protected:
    // LoadAsync finds a scene by its registered name, so this has to run before a test body asks
    // for one; a name that was not registered fails at once.
    SceneTest() {
        Scenes::Register("Menu", [](engine::Scene& s) { s.CreateRoot("MenuRoot"); });
        Scenes::Register("Game", [](engine::Scene& s) { s.CreateRoot("GameRoot"); });
        Scenes::Register("Area", [](engine::Scene& s) { s.CreateRoot("AreaRoot"); });
    }
};

TEST_F(SceneTest, AsyncLoadCompletesAtTheEndOfALaterFrameAndSingleModeReplacesScenes) {
    LoadScene("Menu", [](engine::Scene& s) { s.CreateRoot("MenuRoot"); });
    engine::GameObject* kept = NewObject("kept");
    engine::World::KeepAcrossLoads(kept);
    // Taken before the load, because a Ref can be tested after its object is destroyed, while a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> menuRoot(engine::World::FindNamed("MenuRoot"));

    // With a latency of 3 the load is still pending after two steps, its progress already above 0,
    // and the third step completes it.
    Scenes::Test::SetSceneLatency(3);
    engine::SceneLoad load = Scenes::LoadAsync("Game");
    EXPECT_FALSE(load.IsDone());
    Step(2);
    EXPECT_FALSE(load.IsDone());
    EXPECT_GT(load.Progress(), 0.f);
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
    Step();
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Failed());
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
    EXPECT_FALSE(Scenes::IsLoaded("Menu"));
    EXPECT_FALSE(menuRoot);  // the previous scene's objects are destroyed
    EXPECT_TRUE(engine::Ref<engine::GameObject>(kept));  // kept objects survive
    EXPECT_EQ(Scenes::Active(), load.scene());
}

// A root that keeps itself across loads while it is created.
struct KeepsItself : engine::Component {
    using Component::Component;
    // Runs while the scene is still creating its roots, so the set of roots changes in the middle
    // of that work.
    void OnCreated() override { engine::World::KeepAcrossLoads(&gameObject()); }
};
struct CountsCreation : engine::Component {
    using Component::Component;
    // Static, so the test can read it without a pointer to the component that the scene builder
    // adds; it must be set to 0 before the load.
    static inline int created = 0;
    void OnCreated() override { ++created; }
};

TEST_F(SceneTest, ARootKeptAcrossLoadsWhileCreatedDoesNotHideTheNextRoot) {
    CountsCreation::created = 0;
    LoadScene("Boot", [](engine::Scene& s) {
        s.CreateRoot("Keeper")->Add<KeepsItself>();
        s.CreateRoot("Next")->Add<CountsCreation>();
    });
    Step();
    EXPECT_EQ(CountsCreation::created, 1);
}

TEST_F(SceneTest, AdditiveLoadsKeepTheActiveSceneAndUnloadByName) {
    LoadScene("Game", [](engine::Scene& s) { s.CreateRoot("GameRoot"); });
    engine::SceneLoad area = Scenes::LoadAsync("Area", LoadSceneMode::Additive);
    StepUntil([&] { return area.IsDone(); }, 5);
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
    EXPECT_TRUE(Scenes::IsLoaded("Area"));
    EXPECT_EQ(Scenes::Active()->name(), "Game");

    engine::Operation unload = Scenes::UnloadAsync("Area");
    StepUntil([&] { return unload.IsDone(); }, 5);
    EXPECT_FALSE(Scenes::IsLoaded("Area"));
    EXPECT_EQ(engine::World::FindNamed("AreaRoot"), nullptr);
}

TEST_F(SceneTest, HeldBackActivationWaitsForActivate) {
    // The last argument holds activation back: progress stops at 0.9 and the load stays unfinished
    // however many frames pass, until Activate is called.
    engine::SceneLoad load = Scenes::LoadAsync("Game", LoadSceneMode::Single, false);
    Step(5);
    EXPECT_FALSE(load.IsDone());
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    engine::Operation activation = load.Activate();
    Step();
    EXPECT_TRUE(activation.IsDone());
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
}

TEST_F(SceneTest, UnknownScenesFailWithAnError) {
    engine::SceneLoad load = Scenes::LoadAsync("NoSuchScene");
    // No step is needed: the failure is known as soon as LoadAsync returns.
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(load.Failed());
    EXPECT_EQ(log().Count("NoSuchScene", engine::LogType::Error), 1);
    // Menu is registered but was not loaded in this test, and unloading it fails.
    EXPECT_TRUE(Scenes::UnloadAsync("Menu").Failed());
}

// The name is taken by value because the coroutine uses it again after the await, when a caller's
// temporary string would be gone.
engine::Task<bool> AwaitLoad(std::string name) {
    engine::SceneLoad load = Scenes::LoadAsync(name);
    co_await load.operation();
    co_return Scenes::IsLoaded(name);
}

TEST_F(SceneTest, ATaskCanAwaitASceneLoad) {
    auto task = AwaitLoad("Menu");
    StepUntil([&] { return task.IsDone(); }, 5);
    EXPECT_TRUE(task.Resume());
}

TEST_F(SceneTest, PreferencesSurviveARestartOfTheRuntime) {
    const testing_support::ScratchFolder scratch("prefs-restart");
    const auto& folder = scratch.path();
    UseDataFolder(folder);
    engine::Prefs::SetString("AutoLoginType", "Guest");
    engine::Prefs::SetInt("IsFirstLogin", 1);
    Step();  // written at the end of a frame with changes
    RestartRuntime();
    EXPECT_EQ(engine::Prefs::GetString("AutoLoginType"), "Guest");
    EXPECT_EQ(engine::Prefs::GetInt("IsFirstLogin"), 1);
    EXPECT_EQ(engine::App::DataFolder(), folder);
    UseDataFolder({});
}

TEST_F(SceneTest, QuitEndsTheRunAfterQuitCallsAndDestroysEverything) {
    // The flags live in the test and not in the component, since the component is destroyed before
    // they are read. Both pointers start unset and must be filled in before the first callback.
    struct QuitWatcher : engine::Component {
        bool* quit;
        bool* destroyed;
        void OnAppQuit() override { *quit = true; }
        void OnDestroyed() override { *destroyed = true; }
    };
    bool quit = false, destroyed = false;
    auto* watcher = NewObject("watcher")->Add<QuitWatcher>();
    watcher->quit = &quit;
    watcher->destroyed = &destroyed;
    engine::App::Quit();
    // The step after the quit request returns false, and by then both callbacks have run.
    EXPECT_FALSE(runtime().Step(kFrame));
    EXPECT_TRUE(quit);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(runtime().Ended());
}

}  // namespace
