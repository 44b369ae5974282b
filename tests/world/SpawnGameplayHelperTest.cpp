/*
 * Follows the player's truck from the selected instance id in the backend profile to its place at
 * the spawn point, and checks what is announced on the way and in which order. The fixture listens
 * to three events and writes a word for each into one list, so a test compares that list with the
 * sequence it expects. The profile has to be filled in before the game scene starts, because that
 * start reads it. The last two tests cover the sensitivities read at the same start and the
 * parking choice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/math/Vector2Int.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "truck/CarInputListener.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnGameplayHelper.h"
#include "world/CustomizeFixture.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

// The spawner and its worker with the part catalogue, the backend cache with one owned truck (its upgrades raise
// the top speed), and what the game scene announces, in order.
class SpawnGameplayHelperTest : public world_testing::CustomizeFixture {
protected:
    SpawnGameplayHelperTest() {
        RegisterTruck(kTruck, {.configure = [](Jov::VehicleController& car) {
            // Added switched off, so the later check that it is enabled passes only if the spawn
            // turned it on.
            car.gameObject().Add<Jov::CarInputListener>()->setEnabled(false);
        }});
        owned = std::make_shared<M::InventoryTruck>();
        owned->ItemId = kTruck;
        owned->ItemInstanceId = "truck_a_1";
        // The level the test later expects to find in the game manager.
        owned->inventoryTruckData->EngineLevel = 3;
        backend->pfInventory.truckList.push_back(owned);
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();

        // Both slots must already hold the truck when it is announced, so a listener may read
        // either one instead of the argument.
        hooks.AddLinked(spawner, Jov::Events::Spawn::GameTruckSpawned, [this](Jov::TruckPool& truck) {
            told.push_back("spawned " + truck.ItemId);
            EXPECT_EQ(spawner->currentTruckPool.get(), &truck);
            EXPECT_EQ(gameplay->currentTruck.get(), &truck);
        });
        hooks.AddLinked(spawner, Jov::Events::GamePlay::EnteredTruck, [this] { told.push_back("entered"); });
        hooks.AddLinked(spawner, Jov::Events::JovScene::SceneGridLoadCompleted, [this](engine::Vector2Int) {
            // Looks for the truck's input listener in the world at the moment of the event, so the
            // word in the list also tells whether the truck came before the handshake.
            told.push_back(engine::World::FindFirst<Jov::CarInputListener>() ? "handshake with truck" : "handshake");
        });
        Step();
    }
    // The handlers capture this and write to told. They are removed here while each member still
    // exists, since told is declared after hooks and is destroyed before it.
    ~SpawnGameplayHelperTest() override { hooks.RemoveAll(); }

    // The game scene's UI manager with its spawn point; its start spawns the truck.
    void StartGameScene() {
        GameObject* canvas = NewObject("GamePlayCanvas");
        GameObject* point = NewObject("CarSpawnPoint");
        // Away from the origin, so a truck that was never moved to the point fails the position
        // check.
        point->transform().setPosition({5, 0, 12});
        // The point is set before the frame runs, because the spawn happens within that Step.
        canvas->Add<Jov::UIManagerGamePlay>()->carSpawnPoint = &point->transform();
        Step();
    }

    std::shared_ptr<M::InventoryTruck> owned;
    Jov::EventHooks hooks;
    std::vector<std::string> told;
};

TEST_F(SpawnGameplayHelperTest, TheSelectedTruckStandsAtTheSpawnPointTunedAndIsAnnouncedOnce) {
    backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "truck_a_1";
    StartGameScene();

    // Comparing the whole list checks the order and also fails on a second announcement of the
    // truck.
    EXPECT_EQ(told, (std::vector<std::string>{"spawned truck_a", "entered", "handshake with truck"}));
    Jov::VehicleController* car = spawner->currentTruckPool->RCC.get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), (engine::Vector3{5, 0, 12}));
    EXPECT_TRUE(car->Get<Jov::CarInputListener>()->enabled());
    EXPECT_FALSE(PropertiesOf(*car).enterPoint->gameObject().activeSelf()) << "the walk-in trigger is off";
    EXPECT_EQ(game->rccController.get(), car);
    EXPECT_EQ(game->carToEnter.get(), &car->gameObject());
    EXPECT_EQ(Jov::UIManagerGamePlay::Instance->currentDrivingCar.get(), &car->gameObject());
    EXPECT_EQ(game->engineLevel, 3);
    // The base torque is the value before the upgrades, so engine level 3 has to lift the current
    // torque above it.
    EXPECT_GT(car->engineTorque, car->performanceBase->torque) << "the owned truck's upgrades are applied";
}

TEST_F(SpawnGameplayHelperTest, WithoutASelectedOrOwnedTruckNothingIsAnnouncedAndTheErrorNamesTheId) {
    StartGameScene();
    // The handshake still comes when no truck is selected, but it finds no truck in the world.
    EXPECT_EQ(told, std::vector<std::string>{"handshake"});
    EXPECT_TRUE(log().Contains("no truck is selected"));

    told.clear();
    backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "sold_truck";
    // The scene has already started, so the spawn is called directly. The id matches no owned
    // truck, and this time not even the handshake follows.
    spawner->spawnGameplayHelper->InstantiateGameplayCarCall();
    Step();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(log().Contains("sold_truck"));
    // The current record itself stays and can be dereferenced; only its controller is empty.
    EXPECT_FALSE(spawner->currentTruckPool->RCC);
}

TEST_F(SpawnGameplayHelperTest, TheSensitivitiesComeFromThePreferencesAndAMissingOrZeroOneIsStoredAsItsDefault) {
    engine::Prefs::SetFloat(Jov::UIManagerGamePlay::kArrowSensitivityKey, 2.5f);
    // A stored zero is treated like a missing value: it becomes 4 here, while the 2.5 above is
    // kept as it is.
    engine::Prefs::SetFloat(Jov::UIManagerGamePlay::kTiltSensitivityKey, 0);
    engine::Prefs::Remove(Jov::UIManagerGamePlay::kSteeringWheelSensitivityKey);
    StartGameScene();
    const Jov::UIManagerGamePlay& ui = *Jov::UIManagerGamePlay::Instance;
    EXPECT_EQ(ui.arrowSensitivity, 2.5f);
    EXPECT_EQ(ui.tiltSensitivity, 4);
    EXPECT_EQ(ui.steeringWheelSensitivity, 1);
    // The defaults are also written back, so the next read of the preferences finds 4 and 1.
    EXPECT_EQ(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kTiltSensitivityKey), 4);
    EXPECT_EQ(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kSteeringWheelSensitivityKey), 1);
}

TEST_F(SpawnGameplayHelperTest, AParkingChoiceReachesTheDropPointWhichPlacesNothing) {
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    Jov::Events::UIGamePlay::ParkModeChanged.Call(Jov::Nested::TravelDeliveryPanel::Parkmode{1});
    // The request is only counted: no game scene was started, and nothing is announced.
    EXPECT_EQ(spawner->spawnGameplayHelper->dropRequests, 1);
    EXPECT_TRUE(told.empty());
}

}  // namespace
