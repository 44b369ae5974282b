// The game's hooks into the traffic kit: the set-up by quality and connection, the density guard, the crash
// rule far from and near the truck, and the vehicles' lights by night and day.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Time.h"
#include "core/managers/PrefManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/TrafficSetup.h"
#include "multiplayer/NetworkManager.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficNetwork.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/traffic/TrafficVehicleLights.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace {

using platform::traffic::TrafficManager;
using platform::traffic::TrafficVehicle;
using platform::traffic::TrafficVehicleLights;

// The template car sits on this layer and carries the same number in ownLayer, while the player
// layer is 3. The two numbers must differ, because the crash tests expect a car-to-car hit and a
// player hit to have different results.
constexpr int kTrafficLayer = 10;

// The managers the set-up reads (quality, cameras, scene, spawner, network) and a long straight road of
// waypoints that runs well off every other test's ground.
class TrafficHooksTest : public testing_support::EngineTest {
protected:
    // Builds the scene that MakeSetup relies on: the car template must be registered before it is
    // loaded by name, and the managers must exist before a set-up becomes active.
    TrafficHooksTest() {
        engine::BuiltIn::RegisterTemplate("TrafficHooksTest/Car", [] {
            engine::GameObject* car = engine::GameObject::Create("Car");
            car->setLayer(kTrafficLayer);
            auto* vehicle = car->Add<TrafficVehicle>();
            vehicle->ownLayer = kTrafficLayer;
            // Layer 3 has to match the layer given to the player object in the player touch test,
            // or that collision would not count as a player's.
            vehicle->playerLayers = engine::LayerMask::Of(3);
            car->Add<engine::BoxCollider>();
            auto* lights = car->Add<TrafficVehicleLights>();
            // Each light gets a parent holder, and both start switched off. A light is active in
            // the hierarchy only when its holder is on too, so the night test can tell whether the
            // holders were switched on as well as the lights.
            const auto light = [car](const char* name) {
                engine::GameObject* holder = engine::GameObject::Create(std::string(name) + "Holder", car);
                holder->SetActive(false);
                engine::GameObject* object = engine::GameObject::Create(name, holder);
                object->SetActive(false);
                return engine::Ref<engine::GameObject>(object);
            };
            lights->frontLights = light("Front");
            lights->rearLights = light("Rear");
            lights->frontLightProjector = light("Projector");
            lights->stopLights = light("Stop");
            return car;
        });
        engine::GameObject* root = NewObject("GameManager");
        root->Add<Jov::PrefManager>();
        quality = root->Add<Jov::QualityManager>();
        cameras = root->Add<Jov::CameraManager>();
        cameras->mainCamera = engine::GameObject::Create("MainCamera", root)->Add<engine::Camera>();
        network = root->Add<TorvenNet_::Management::General::NetworkManager>();
        scenes = NewObject("Scenes")->Add<Jov::JovSceneManager>();
        // The density event has an effect in the game scene but not in the menu, so the game scene
        // is the starting state and the density test changes it row by row.
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
        auto* road = NewObject("Road")->Add<platform::traffic::TrafficNetwork>();
        // Waypoints stand 10 units apart along z at x 5000, so waypoint 10 is at z 100 and the
        // last, number 39, at z 390. Each leads to the next by index, and the last has an empty
        // next list, which ends the road there.
        for (int i = 0; i < 40; ++i) {
            platform::traffic::TrafficWaypoint waypoint;
            waypoint.position = {5000, 0, 10.0f * static_cast<float>(i)};
            if (i + 1 < 40) waypoint.next = {i + 1};
            road->waypoints.push_back(waypoint);
        }
    }

    // The quality level is stored first, and the object stays inactive while the vehicle count and
    // pool are filled in, so the set-up first becomes active with all its inputs in place. The
    // step then gives it a frame to run before the test looks at the result.
    Jov::TrafficSetup* MakeSetup(const char* level, int sceneVehicles = 19) {
        engine::Prefs::SetString("QualityType", level);
        engine::GameObject* object = NewObject("Traffic");
        object->SetActive(false);
        auto* setup = object->Add<Jov::TrafficSetup>();
        setup->numberOfVehicles = sceneVehicles;
        setup->vehiclePool = {engine::BuiltIn::Load("TrafficHooksTest/Car")};
        object->SetActive(true);
        Step();
        return setup;
    }
    // Makes the truck known by putting its controller in the spawner's current pool. The object is
    // returned so that a test which places several trucks can destroy each one.
    engine::GameObject* PlaceTruck(engine::Vector3 position) {
        engine::GameObject* truck = NewObject("Truck");
        truck->transform().setPosition(position);
        spawner->currentTruckPool->RCC = truck->Add<Jov::VehicleController>();
        return truck;
    }
    // The index must lie between zero and the pool size minus one. The truck's index of -1 belongs
    // to PositionOf and cannot be used here, since the cast would turn it into a huge number.
    static TrafficVehicle& Vehicle(TrafficManager& manager, int index) {
        return *manager.vehicles[static_cast<std::size_t>(index)];
    }

    // These pointers own nothing: they refer to components on the engine objects made in the
    // constructor.
    Jov::QualityManager* quality = nullptr;
    Jov::CameraManager* cameras = nullptr;
    TorvenNet_::Management::General::NetworkManager* network = nullptr;
    Jov::JovSceneManager* scenes = nullptr;
    Jov::SpawnManager* spawner = nullptr;
};

TEST_F(TrafficHooksTest, TheSetUpSizesTheTrafficByQualityAndStaysOffOnline) {
    struct Row {
        const char* what;
        const char* level;
        bool online;
        bool initialised;
        std::size_t pool;
    };
    // The scene asks for 19 vehicles in every row. Low quality gives a pool of 18, high keeps 19,
    // and being online leaves the manager in place but uninitialised with an empty pool.
    const Row rows[] = {
        {"low quality offline", "Low", false, true, 18},
        {"high quality offline keeps the scene value", "High", false, true, 19},
        {"online no traffic starts", "Low", true, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The connection state has to be set before the set-up is made, because that is when the
        // choice to start traffic falls.
        network->IsConnected = row.online;
        Jov::TrafficSetup* setup = MakeSetup(row.level);
        TrafficManager* manager = setup->Manager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->gameObject().name(), "TrafficManager");
        EXPECT_EQ(manager->IsInitialized(), row.initialised);
        EXPECT_EQ(manager->vehicles.size(), row.pool);
        if (row.initialised) {
            EXPECT_EQ(manager->playerTransform.get(), &cameras->mainCamera->transform());
        }
        // The manager lives on an object of its own and outlives the set-up, so both are destroyed
        // to give the next row a fresh start.
        engine::World::DestroyNow(&setup->gameObject());
        engine::World::DestroyNow(&manager->gameObject());
    }
}

TEST_F(TrafficHooksTest, TheDensityIsHalvedOrRestoredAndNeverChangedInTheMenu) {
    Jov::TrafficSetup* setup = MakeSetup("High");
    TrafficManager& manager = *setup->Manager();
    struct Row {
        const char* what;
        Jov::JovSceneType scene;
        int argument;
        int density;
    };
    // The rows share one manager and depend on their order. Halving is whole-number division, so
    // 19 becomes 9. In the menu, -1 would otherwise restore 19 and 5 would otherwise halve to 9,
    // so an unchanged density shows that the event was ignored.
    const Row rows[] = {
        {"half in the game scene", Jov::JovSceneType::GameScene, 5, 9},
        {"zero halves too", Jov::JovSceneType::GameScene, 0, 9},
        {"the menu changes nothing", Jov::JovSceneType::MenuScene, -1, 9},
        {"negative restores the full number", Jov::JovSceneType::GameScene, -1, 19},
        {"the menu changes nothing either way", Jov::JovSceneType::MenuScene, 5, 19},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        scenes->currentSceneType = row.scene;
        Jov::Events::GamePlay::UpdateNumberOfVehicle.Call(row.argument);
        EXPECT_EQ(manager.Density(), row.density);
    }
}

TEST_F(TrafficHooksTest, TheKitAnchorsToTheMainCameraAndTheTruckIsIndexMinusOne) {
    cameras->mainCamera->transform().setPosition({5000, 0, -20});
    Jov::TrafficSetup* setup = MakeSetup("Low");
    TrafficManager& manager = *setup->Manager();
    // Clears the anchor that the set-up gave, so the check below proves that stepping finds the
    // main camera again.
    manager.playerTransform.reset();
    Step();
    Step();
    EXPECT_EQ(manager.playerTransform.get(), &cameras->mainCamera->transform());
    ASSERT_FALSE(manager.activeCameraCells.empty());
    EXPECT_EQ(manager.activeCameraCells[0], platform::traffic::TrafficGrid::CellOf({5000, 0, -20}));
    // The truck is placed only now, after the anchor check, so the camera alone can have supplied
    // the anchor. Three different coordinates would reveal a mixed-up axis.
    PlaceTruck({1, 2, 3});
    EXPECT_EQ(manager.PositionOf(-1), (engine::Vector3{1, 2, 3}));
}

TEST_F(TrafficHooksTest, CarsCrashingFarFromTheTruckDropOutOfTheRoadAndNearOnesRaiseTheCrash) {
    struct Row {
        const char* what;
        bool truck;
        float truckDistance;
        bool dropped;
    };
    // The limit lies somewhere between the two distances tried. With no truck there is nothing to
    // measure from, and the crash is raised as if it were near.
    const Row rows[] = {
        {"150 units away", true, 150, true},
        {"50 units away", true, 50, false},
        {"no truck", false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Jov::TrafficSetup* setup = MakeSetup("Low");
        TrafficManager& manager = *setup->Manager();
        // Distance is counted from z 100, where waypoint 10 stands, so the rows put the truck at z
        // 250 and z 150.
        engine::GameObject* truck = row.truck ? PlaceTruck({5000, 0, 100 + row.truckDistance}) : nullptr;
        // The spawner is shared by all rows, so the controller left by an earlier row must be
        // cleared.
        if (!row.truck) spawner->currentTruckPool->RCC.reset();
        TrafficManager::Test::MoveAlong(manager, 0, {9, 10, 11}, 5);
        TrafficManager::Test::MoveAlong(manager, 1, {9, 10, 11}, 5);
        std::vector<std::pair<int, int>> crashes;
        manager.onCrash.AddListener([&](int a, int b) { crashes.emplace_back(a, b); });
        const float before0 = Vehicle(manager, 0).transform().position().y;
        const float before1 = Vehicle(manager, 1).transform().position().y;
        TrafficManager::Test::RaiseCollision(*Vehicle(manager, 0).gameObject().Get<engine::BoxCollider>(),
                                             *Vehicle(manager, 1).gameObject().Get<engine::BoxCollider>());
        // A far crash lowers both cars by 15 units and raises no event. Otherwise the heights stay
        // as they were and one event covers the pair.
        const float drop = row.dropped ? 15.0f : 0.0f;
        EXPECT_FLOAT_EQ(Vehicle(manager, 0).transform().position().y, before0 - drop);
        EXPECT_FLOAT_EQ(Vehicle(manager, 1).transform().position().y, before1 - drop);
        EXPECT_EQ(crashes.size(), row.dropped ? 0u : 1u);
        engine::World::DestroyNow(&setup->gameObject());
        engine::World::DestroyNow(&manager.gameObject());
        if (truck) engine::World::DestroyNow(truck);
    }
}

TEST_F(TrafficHooksTest, APlayerTouchLogsAndRaisesTheCrashWithIndexZero) {
    Jov::TrafficSetup* setup = MakeSetup("Low");
    TrafficManager& manager = *setup->Manager();
    TrafficManager::Test::MoveAlong(manager, 2, {3, 4}, 1);
    std::vector<std::pair<int, int>> crashes;
    manager.onCrash.AddListener([&](int a, int b) { crashes.emplace_back(a, b); });
    engine::GameObject* player = NewObject("Player");
    player->setLayer(3);
    auto* box = player->Add<engine::BoxCollider>();
    engine::LogCapture log;
    TrafficManager::Test::RaiseCollision(*Vehicle(manager, 2).gameObject().Get<engine::BoxCollider>(), *box);
    EXPECT_EQ(log.Count("Crash Player"), 1);
    // The car's index comes first and the player is reported as 0, not as the -1 that PositionOf
    // takes for the truck.
    EXPECT_EQ(crashes, (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(TrafficHooksTest, ACarSpawnedAtNightShowsItsLightsUntilSunrise) {
    engine::GameObject* environmentObject = NewObject("Environment");
    auto* environment = environmentObject->Add<Jov::EnvironmentManagerGame>();
    engine::GameObject* skyObject = NewObject("Sky");
    environment->skyMain = skyObject->Add<platform::sky::Sky>();
    environment->todTimeGame = skyObject->Add<platform::sky::SkyClock>();
    platform::sky::SkyClock::Test::SetDateTime(*environment->todTimeGame, {22, 1, 1, 2024});
    ASSERT_TRUE(environment->todTimeGame->isNight());
    // Night and rain are both set before any car is spawned, so the car has to pick them up from
    // the environment when it is activated.
    environment->currentWeatherCondition = MAVO3::Server::Domain::Models::WeatherCondition::Rainy;

    // The camera by the road, so the car is not taken back into the pool.
    cameras->mainCamera->transform().setPosition({5000, 0, 0});
    Jov::TrafficSetup* setup = MakeSetup("Low");
    TrafficManager& manager = *setup->Manager();
    TrafficManager::Test::MoveAlong(manager, 0, {1, 2}, 1);
    Step();
    // Checked again because the step may have run the clock, and the light checks below mean
    // nothing unless it is still night.
    ASSERT_TRUE(environment->todTimeGame && environment->todTimeGame->isNight());
    TrafficVehicle& car = Vehicle(manager, 0);
    TrafficVehicleLights& lights = *car.lights();
    EXPECT_TRUE(lights.isNight);
    EXPECT_TRUE(lights.frontLights->activeInHierarchy()) << "the holder was switched on at first activation";
    EXPECT_TRUE(lights.rearLights->activeSelf());
    EXPECT_TRUE(lights.frontLightProjector->activeInHierarchy());
    // The template has no TrafficVehicleGame, so this also shows that one was added to the car on
    // its way to the road.
    EXPECT_EQ(car.gameObject().Get<Jov::TrafficVehicleGame>()->weatherCondition, MAVO3::Server::Domain::Models::WeatherCondition::Rainy);

    // No step follows, so the event itself must switch the lights off at once, even though the
    // clock has not been moved on.
    Jov::Events::Time::OnSunrise.Call();
    EXPECT_FALSE(lights.isNight);
    EXPECT_FALSE(lights.frontLights->activeSelf());
    EXPECT_FALSE(lights.rearLights->activeSelf());
    EXPECT_FALSE(lights.frontLightProjector->activeSelf());

    // Without a game environment the night rule keeps the flag the car has.
    engine::World::DestroyNow(environmentObject);
    lights.isNight = true;
    // Asks for the lights to be off while the flag says night. With no environment to consult, the
    // flag stays true and the front lights end up on.
    lights.SetMainLights(false);
    EXPECT_TRUE(lights.isNight);
    EXPECT_TRUE(lights.frontLights->activeSelf()) << "the night rule decides in the end";
}

}  // namespace
