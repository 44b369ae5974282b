#include <gtest/gtest.h>

#include <string>

#include "engine/Scenes.h"
#include "engine/resources/Streaming.h"
#include "world/ScenePartCollider.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using Jov::ScenePartColliderType;
using world_testing::WorldTest;

class GridPartTest : public WorldTest {
protected:
    GridPartTest() { LoadTopLevel(JovSceneType::GameScene); }
    // Brings grid part n of cell (1,1) in, as an entry of its volume would.
    void LoadPart(int n) {
        mapLoading->currentPart = {1, 1};
        loader->LoadScenePartGrid(n, ScenePartColliderType::Enter);
        ASSERT_TRUE(StepUntil([&] { return engine::Scenes::IsLoaded(Jov::JovSceneManager::GridPartKey({1, 1}, n)); }));
        Step(2);
    }
};

TEST_F(GridPartTest, AtCellZeroNothingChangesAndInsideOnlyDropsTheOtherParts) {
    LoadPart(1);
    mapLoading->currentPart = {0, 0};
    loader->LoadScenePartGrid(2, ScenePartColliderType::Enter);
    Step(3);
    EXPECT_TRUE(engine::Scenes::IsLoaded("GridPart_1.1_1")) << "not even an unload at (0,0)";
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GridPart_1.1_2"), 0);

    mapLoading->currentPart = {1, 1};
    loader->LoadScenePartGrid(2, ScenePartColliderType::Inside);
    Step(3);
    EXPECT_FALSE(engine::Scenes::IsLoaded("GridPart_1.1_1"));
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GridPart_1.1_2"), 0);
    EXPECT_FALSE(TruckHeld());
}

TEST_F(GridPartTest, AnEnteredPartHoldsTheTruckUnderThePanelUntilItIsActiveOrItsLoadFails) {
    for (const bool fails : {false, true}) {
        if (fails) engine::Streaming::Test::FailKey("GridPart_1.1_2");
        mapLoading->currentPart = {1, 1};
        loader->LoadScenePartGrid(fails ? 2 : 1, ScenePartColliderType::Enter);
        EXPECT_TRUE(TruckHeld()) << fails;
        EXPECT_TRUE(PanelShown()) << fails;
        ASSERT_TRUE(StepUntil([&] { return !TruckHeld(); })) << fails;
        EXPECT_FALSE(gridPanel->gameObject().activeSelf()) << fails;
        EXPECT_EQ(gridPanel->opacity(), 0.f) << fails;
        EXPECT_EQ(engine::Scenes::IsLoaded("GridPart_1.1_1"), !fails) << fails;
    }
    EXPECT_EQ(log().Count("LoadScenePartGrid: GridPart_1.1_2", engine::LogType::Error), 1);
}

// The flag is read once at the start: the truck is held for exactly 20 frames whether or not the change ends in
// between, and released after them. A change still on after the frames puts the truck at its new place, and
// the change is over once the routine is done.
TEST_F(GridPartTest, AGridChangeHoldsTheTruckForExactlyTwentyFrames) {
    for (const bool endsInBetween : {true, false}) {
        SCOPED_TRACE(endsInBetween);
        log().Clear();
        mapLoading->gridChange = true;
        camera->gridLoadingPanel->SetActive(true);
        gridPanel->setOpacity(1);
        loader->GridLoadCompletedCall();
        if (endsInBetween) mapLoading->gridChange = false;
        int heldFrames = 0;
        for (int frame = 0; frame < 25; ++frame) {
            const bool held = TruckHeld();
            if (!held) break;
            ++heldFrames;
            truckBody->kinematic = false;  // a hold not renewed shows at the next check
            Step();
        }
        EXPECT_EQ(heldFrames, Jov::JovSceneManager::kGridChangeFreezeFrames);
        EXPECT_EQ(log().Count("ChangePositionOfTruck", engine::LogType::Error), endsInBetween ? 0 : 1);
        EXPECT_FALSE(mapLoading->gridChange) << "the routine ends the change";
        StepSeconds(1.1);
        EXPECT_EQ(gridPanel->opacity(), 0.f);
        EXPECT_FALSE(camera->gridLoadingPanel->activeSelf());
    }
}

TEST_F(GridPartTest, AVolumeEnteredTwiceWithinFiveSecondsAsksOnce) {
    engine::Streaming::Test::FailKey("GridPart_1.1_1");  // every ask then shows as one more request
    mapLoading->currentPart = {1, 1};
    auto* volume = NewObject("Volume")->Add<Jov::ScenePartCollider>();
    volume->scenePartNumber = 1;
    volume->ScenePartColliderTrigger();
    StepSeconds(4.9);
    volume->ScenePartColliderTrigger();
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GridPart_1.1_1"), 1);
    StepSeconds(0.2);
    volume->ScenePartColliderTrigger();
    EXPECT_EQ(engine::Streaming::Test::LoadCount("GridPart_1.1_1"), 2);
}

}  // namespace
