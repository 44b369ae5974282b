#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/play/EncounterReadout.h"
#include "content/scenes/GameSceneWorldPart.h"
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/BuiltIn.h"
#include "truck/CarCollision.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/GridPartSpawnPoints.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;

// The game scene's world part met by a truck with its hub, moved along the road one physics step at a time.
class GameSceneWorldPartTest : public world_testing::WorldTest {
protected:
    GameSceneWorldPartTest() {
        engine::Physics::Test::SetIntegration(false);
        LoadTopLevel(JovSceneType::GameScene);
        truck = &gameplay->currentTruck->RCC->gameObject();
        truck->Add<engine::BoxCollider>()->size = {3, 3, 8};
        truck->Add<Jov::CarCollision>();
        readout = truck->Add<content::play::EncounterReadout>();
        Jov::Events::GamePlay::EnteredTruck.Call();
    }

    void DriveTo(engine::Vector3 position) {
        truck->transform().setPosition(position);
        StepSeconds(0.03);
        for (std::string& line : readout->TakeLines()) lines.push_back(std::move(line));
    }
    bool Told(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    engine::GameObject* truck = nullptr;
    content::play::EncounterReadout* readout = nullptr;
    std::vector<std::string> lines;
};

TEST_F(GameSceneWorldPartTest, TheRoadAheadHoldsATriggerOfEveryKindTheHubAnswers) {
    std::vector<std::string> tags;
    for (const engine::BoxCollider* box : engine::World::FindAll<engine::BoxCollider>())
        if (box->trigger) tags.push_back(box->gameObject().tag());
    for (const char* tag : {"diamond", "speedCamera", "cash", "event", "policeCarNear", "interactiveTrigger",
                            "propertyBuy", "racingCheckpoint", "checkpoint", "jumpx", "citizen", "lightFar",
                            "hitchhiking", "fuelArea", "restArea", "FloorTrigger", "garage", "policeSpawnSUV",
                            "restartCar", "detailArea", "detailAreaExtraSmall", "Light", "tunnelEnable", "mapOpen"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    EXPECT_FALSE(engine::BuiltIn::LoadFolder("CashPrefabs/").empty());
    EXPECT_EQ(engine::World::FindAll<Jov::GridPartSpawnPoints>().size(), 1u);
}

TEST_F(GameSceneWorldPartTest, DrivingTheRoadTellsWhatTheTruckMet) {
    for (float z = content::kFirstRoadTriggerZ - 10; z < 520; z += 5) DriveTo({0, 0, z});
    DriveTo({400, 0, 0});  // the port's entry
    ASSERT_TRUE(StepUntil([&] { return engine::Scenes::IsLoaded("GameScene_Port"); }));
    DriveTo({400, 0, 0});
    for (const char* line : {"Diamond collected", "Speed camera: SpeedCamera", "Street event: SprintRace",
                             "Garage entered", "Area scene added: GameScene_Port"})
        EXPECT_TRUE(Told(line)) << line;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Diamond collected"), 1);
    // The road's own pickup, and the one the pedestrian dropped under the truck.
    EXPECT_EQ(Jov::UIManagerGamePlay::Instance->CallCount("CashPlus 50"), 2);
}

}  // namespace
