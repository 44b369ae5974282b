#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/resources/Streaming.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using Jov::MapGridLoadState;
using world_testing::WorldTest;

class GridStreamingTest : public WorldTest {
protected:
    void LoadCell(engine::Vector2Int cell) {
        loader->LoadGridAsync(cell, "Test", "LoadCell").Forget();
        ASSERT_TRUE(StepUntil([&] { return mapLoading->currentPart == cell && engine::Scenes::IsLoaded(Jov::JovSceneManager::GridKey(cell)); }));
        Step(2);
    }
};

TEST_F(GridStreamingTest, ANewCellLoadsItsSceneAndCompanionBesideTheGameSceneAndAMoveDropsTheFirstCell) {
    LoadTopLevel(JovSceneType::GameScene);
    events->lines.clear();

    LoadCell({1, 1});
    EXPECT_TRUE(log().Contains("event call: Test LoadCell"));
    EXPECT_TRUE(engine::Scenes::IsLoaded("Grid_1.1 1")) << "the companion";
    EXPECT_TRUE(engine::Scenes::IsLoaded("GameScene")) << "grid scenes are added";
    EXPECT_EQ(events->lines, (std::vector<std::string>{"grid started 1.1", "grid completed 1.1"}));
    EXPECT_EQ(loader->currentGridScene->sceneLoadType, Jov::SceneLoadType::Loaded);
    EXPECT_EQ(loader->currentGridScene->SceneName, "Grid_1.1");
    EXPECT_EQ(mapLoading->mapGridLoadState, MapGridLoadState::Loaded);
    EXPECT_EQ(events->Count("world ready"), 0) << "a new cell is not the world-ready signal";

    // The next handshake with that cell is.
    Jov::Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{1, 1});
    EXPECT_EQ(events->Count("world ready"), 1);

    LoadCell({1, 2});
    EXPECT_FALSE(engine::Scenes::IsLoaded("Grid_1.1"));
    EXPECT_FALSE(engine::Scenes::IsLoaded("Grid_1.1 1"));
    EXPECT_TRUE(engine::Scenes::IsLoaded("Grid_1.2 1"));
    EXPECT_EQ(loader->loadedGridSceneList.size(), 2u);

    // A top-level load forgets the records and puts the streaming back at cell (0,0).
    LoadTopLevel(JovSceneType::MenuScene);
    EXPECT_TRUE(loader->loadedGridSceneList.empty());
    EXPECT_EQ(mapLoading->currentPart, (engine::Vector2Int{0, 0}));
}

// How many scenes of that name are loaded.
int Copies(const std::string& name) {
    int copies = 0;
    for (engine::Scene* scene : engine::Scenes::Loaded())
        if (scene->name() == name) ++copies;
    return copies;
}

// A request while a grid load runs waits for it; the latest waiting request replaces an earlier one, and a
// request for the cell being loaded is that load. Whatever the order, one copy of one cell is left loaded.
TEST_F(GridStreamingTest, OverlappingGridLoadsLeaveOnlyTheLastCellLoaded) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2Int> requests;  // all in one frame
        engine::Vector2Int last;
    };
    const Case cases[] = {
        {"two cells", {{1, 1}, {1, 2}}, {1, 2}},
        {"three cells", {{1, 1}, {2, 2}, {1, 2}}, {1, 2}},
        {"the same cell twice", {{1, 1}, {1, 1}}, {1, 1}},
        {"away and back", {{1, 1}, {1, 2}, {1, 1}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTopLevel(JovSceneType::GameScene);
        loader->currentGridScene = std::make_shared<Jov::GridScene>();  // as a fresh start has it
        for (engine::Vector2Int cell : c.requests) loader->LoadGridAsync(cell, "Test", c.name).Forget();
        Step(30);
        for (engine::Vector2Int cell : {engine::Vector2Int{1, 1}, engine::Vector2Int{1, 2}, engine::Vector2Int{2, 2}}) {
            const std::string key = Jov::JovSceneManager::GridKey(cell);
            EXPECT_EQ(Copies(key), cell == c.last ? 1 : 0) << key;
            EXPECT_EQ(Copies(Jov::JovSceneManager::CompanionKey(cell)), cell == c.last ? 1 : 0) << key;
        }
        EXPECT_EQ(loader->currentGridScene->ScenePart, c.last);
        EXPECT_EQ(loader->currentGridScene->SceneName, Jov::JovSceneManager::GridKey(c.last));
        EXPECT_EQ(loader->currentGridScene->sceneLoadType, Jov::SceneLoadType::Loaded);
    }
}

// The showroom closed twice in a row, each close reloading the current cell: one copy of the menu grid.
TEST_F(GridStreamingTest, ClosingTheShowroomTwiceLoadsOneCopyOfTheGrid) {
    LoadTopLevel(JovSceneType::MenuScene);
    LoadCell({0, 0});
    Jov::Events::UIMenu::CloseShowroom.Call();
    Jov::Events::UIMenu::CloseShowroom.Call();
    Step(30);
    EXPECT_EQ(Copies("Grid_0.0"), 1);
    EXPECT_EQ(loader->currentGridScene->SceneName, "Grid_0.0");
    Jov::Events::UIMenu::CloseShowroom.Call();
    Step(30);
    Jov::Events::UIMenu::CloseShowroom.Call();
    Step(30);
    EXPECT_EQ(Copies("Grid_0.0"), 1) << "one close after the other";
}

TEST_F(GridStreamingTest, UnloadingWithNoGridSceneOnlyLogs) {
    LoadTopLevel(JovSceneType::MenuScene);
    log().Clear();
    loader->UnLoadGridAsync().Forget();
    Step(3);
    EXPECT_EQ(events->Count("grid unload started 0.0"), 0);
    EXPECT_EQ(log().Count("", engine::LogType::Error), 0);
    EXPECT_TRUE(log().Contains("UnLoadGridAsync: no grid scene is loaded"));
}

// The watcher checks every 3 s of real time and activates the grid at the first check that finds it loaded;
// a second press restarts it rather than adding another.
TEST_F(GridStreamingTest, BackToTheGarageUnloadsTheGridAndOneWatcherActivatesItOnceItIsLoadedAgain) {
    struct LoadingHeard : engine::Component {
        int count = 0;
        void OnEnabled() override { Jov::Events::UIMenu::BackToGarageLoading += {this, &LoadingHeard::Heard}; }
        void OnDisabled() override { Jov::Events::UIMenu::BackToGarageLoading -= {this, &LoadingHeard::Heard}; }
        void Heard() { ++count; }
    };
    LoadTopLevel(JovSceneType::MenuScene);
    auto* heard = NewObject("Heard")->Add<LoadingHeard>();
    LoadCell({0, 0});
    engine::Time::setTimeScale(0);

    Jov::Events::UIMenu::BackToGarage.Call();
    StepSeconds(1);
    Jov::Events::UIMenu::BackToGarage.Call();
    const double pressedAt = engine::Time::realTime();
    EXPECT_EQ(heard->count, 2);
    EXPECT_EQ(events->Count("grid unload started 0.0"), 1);
    ASSERT_TRUE(StepUntil([&] { return mapLoading->mapGridLoadState == MapGridLoadState::Ready; }));
    EXPECT_FALSE(engine::Scenes::IsLoaded("Grid_0.0"));

    // The grid comes back (the showroom's close loads the current cell) before the first check.
    Jov::Events::UIMenu::CloseShowroom.Call();
    ASSERT_TRUE(StepUntil([&] { return mapLoading->mapGridLoadState == MapGridLoadState::Loaded; }));
    ASSERT_LT(engine::Time::realTime() - pressedAt, 3.0);
    ASSERT_TRUE(StepUntil([&] { return log().Contains("ActivateCurrentGridScene "); }, 400));
    const double checkedAt = engine::Time::realTime() - pressedAt;
    EXPECT_GE(checkedAt, 3.0 - 1e-9);
    EXPECT_LT(checkedAt, 3.0 + 3 * kFrame);
    EXPECT_TRUE(mapLoading->isBackToGarageFinish);

    StepSeconds(8);
    EXPECT_EQ(log().Count("ActivateCurrentGridScene "), 1) << "one watcher";
    // The re-activation's world-ready signal waits 2 s of game time.
    const int ready = events->Count("world ready");
    engine::Time::setTimeScale(1);
    StepSeconds(2.1);
    EXPECT_EQ(events->Count("world ready"), ready + 1);
}

}  // namespace
