/*
 * Moves a truck through the game scene's road and checks what it meets there. DriveTo places the
 * truck, lets physics notice the overlap and gathers the lines that the readout on the truck has
 * produced, so later checks can look back over the whole drive. Other tests take stock of the
 * scene's objects without moving: trigger tags, stations, garages and barriers. The fixture must
 * fit the collider, collision hub and readout before the truck is entered and driven.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/play/EncounterReadout.h"
#include "content/scenes/GameSceneStations.h"
#include "content/scenes/GameSceneWorldPart.h"
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/BuiltIn.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/CarCollision.h"
#include "truck/CargoLoadBarrier.h"
#include "truck/FuelStation.h"
#include "truck/GarageController.h"
#include "truck/GarageDoor.h"
#include "truck/TruckWashStation.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/GridPartSpawnPoints.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;

// The game scene's world part met by a truck with its hub, moved along the road one physics step at a time.
class GameSceneWorldPartTest : public world_testing::WorldTest {
protected:
    GameSceneWorldPartTest() {
        // With integration off the truck is not moved by gravity or speed and stays exactly where
        // DriveTo puts it.
        engine::Physics::Test::SetIntegration(false);
        LoadTopLevel(JovSceneType::GameScene);
        truck = &gameplay->currentTruck->RCC->gameObject();
        // The box is 8 long and the drives advance by 5, so neighbouring stops overlap by 3 and no
        // trigger on the line can be jumped over. A longer step or shorter box could leave gaps.
        truck->Add<engine::BoxCollider>()->size = {3, 3, 8};
        truck->Add<Jov::CarCollision>();
        readout = truck->Add<content::play::EncounterReadout>();
        Jov::Events::GamePlay::EnteredTruck.Call();
    }

    void DriveTo(engine::Vector3 position) {
        truck->transform().setPosition(position);
        // Time must pass between placing the truck and reading the lines, since an overlap is
        // noticed in a physics step and not when the position is set.
        StepSeconds(0.03);
        // Lines are collected nowhere else, so anything told after the last DriveTo stays unseen
        // by Told until the next call.
        for (std::string& line : readout->TakeLines()) lines.push_back(std::move(line));
    }
    bool Told(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    engine::GameObject* truck = nullptr;
    content::play::EncounterReadout* readout = nullptr;
    std::vector<std::string> lines;
};

TEST_F(GameSceneWorldPartTest, TheRoadAheadHoldsATriggerOfEveryKindTheHubAnswers) {
    // Solid boxes are left out: a tag on an object without a trigger would never be reported to
    // the truck.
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
    // Begins 10 before the first trigger so the truck enters it from outside instead of starting
    // within it.
    for (float z = content::kFirstRoadTriggerZ - 10; z < 520; z += 5) DriveTo({0, 0, z});
    // The sprint race's starter stands beside the road.
    const engine::BoxCollider* sprintStart = nullptr;
    for (const engine::BoxCollider* box : engine::World::FindAll<engine::BoxCollider>())
        if (box->gameObject().name() == "SprintRaceStart") sprintStart = box;
    ASSERT_NE(sprintStart, nullptr);
    DriveTo(sprintStart->transform().position());
    DriveTo({400, 0, 0});  // the port's entry
    // The area scene loads over a number of steps, so the test waits for it before going on.
    ASSERT_TRUE(StepUntil([&] { return engine::Scenes::IsLoaded("GameScene_Port"); }));
    // Same place again on purpose: this call gathers the lines that were told while the port scene
    // was loading, among them the one about the added scene.
    DriveTo({400, 0, 0});
    for (const char* line : {"Diamond collected", "Street event: SprintRace", "Garage entered",
                             "Area scene added: GameScene_Port"})
        EXPECT_TRUE(Told(line)) << line;
    // A truck set down on the road stands still: the camera was handed over and asked too much of it.
    EXPECT_EQ(Jov::UIManagerGamePlay::Instance->requiredSpeed, 30);
    EXPECT_EQ(Jov::UIManagerGamePlay::Instance->currentSpeed, 0);
    // The truck's box can touch the same diamond at two stops in a row, yet it must be collected
    // once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Diamond collected"), 1);
    // The road's two pickups, and the one the pedestrian dropped under the truck, on one counter.
    EXPECT_EQ(Jov::UIManagerGamePlay::Instance->cashPlusTotal, 150);
}

TEST_F(GameSceneWorldPartTest, TheRoadHasItsStationsGaragesAndABarrierOfEachKind) {
    EXPECT_EQ(engine::World::FindAll<Jov::FuelStation>().size(), 2u);
    const auto washes = engine::World::FindAll<Jov::TruckWashStation>();
    ASSERT_EQ(washes.size(), 1u);
    EXPECT_TRUE(washes.front()->moveTransform);
    const Jov::EnvironmentManagerGame& environment = *Jov::EnvironmentManagerGame::Instance;
    EXPECT_TRUE(environment.bubbleForWash && environment.waterRootTemplate && environment.bugWindow1);
    EXPECT_FALSE(environment.bubbles.empty());

    std::vector<Jov::GarageController::LevelGarage> levels;
    for (const Jov::GarageController* garage : engine::World::FindAll<Jov::GarageController>()) {
        EXPECT_EQ(garage->frontDoors.size(), 2u);
        EXPECT_FALSE(garage->lightGroundTransform.empty());
        EXPECT_TRUE(garage->garageLight);
        // A garage's level is not on the controller; it is read from the door component on its
        // first front door.
        levels.push_back(garage->frontDoors.front()->gameObject().Get<Jov::GarageDoor>()->garageLevel);
    }
    using Level = Jov::GarageController::LevelGarage;
    // Exactly one garage of each of these levels; a second one would fail as much as a missing
    // one.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), Level::Level1), 1);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), Level::Level3), 1);

    std::vector<int> kinds;
    for (const Jov::CargoLoadBarrier* barrier : engine::World::FindAll<Jov::CargoLoadBarrier>())
        kinds.push_back(static_cast<int>(barrier->doorType));
    // Sorted because the order of the search result is not relied upon. Comparing the whole list
    // then demands six barriers with no kind repeated or absent.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GameSceneWorldPartTest, DrivingIntoTheLevelOneGarageLightsOnlyIt) {
    // The run starts 20 beyond the truck wash, leaving it behind, and its last stop lies at least
    // 5 but less than 10 past the garage's position.
    for (float z = content::kTruckWashZ + 20; z < content::kLevelOneGarageZ + 10; z += 5) DriveTo({0, 0, z});
    // The comparison covers both directions: the named garage must have its light on, and any
    // other garage must have it off.
    for (const Jov::GarageController* garage : engine::World::FindAll<Jov::GarageController>())
        EXPECT_EQ(garage->garageLight->gameObject().activeSelf(), garage->gameObject().name() == "CompanyGarageLevel1")
            << garage->gameObject().name();
}

}  // namespace
