/*
 * Checks a truck's behaviour around its start and in driving: gravity, the braking assistant,
 * being set down in the menu, being stilled after a spawn, and snow chains that follow the
 * weather. Most inputs go in as events, and the results are read from the controller's rigid body,
 * its inputs and the object tree. The timed tests push the truck or change the weather and then
 * step across the expected moments, so their step lengths matter. The snow tests have a fixture of
 * their own, without ground or wall.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/AssetCatalogue.h"
#include "models/profile/WeatherCondition.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/TruckFixture.h"
#include "truck/PartKeeperSimple.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/RaycastToGround.h"
#include "truck/TruckController.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MAVO3::Server::Domain::Models::WeatherCondition;

// Counts AssistantActivated. Being a component, it subscribes when enabled and unsubscribes when
// disabled, so the event holds no pointer to a listener that is gone.
class AssistantHeard : public engine::Component {
public:
    int count = 0;
    void OnEnabled() override { Jov::Events::UIGamePlay::AssistantActivated += {this, &AssistantHeard::Heard}; }
    void OnDisabled() override { Jov::Events::UIGamePlay::AssistantActivated -= {this, &AssistantHeard::Heard}; }
    void Heard() { ++count; }
    ENGINE_COPYABLE(engine::Component, count);
};

constexpr int kWallLayer = 9;

class TruckControllerTest : public truck_test::TruckFixture {
protected:
    TruckControllerTest() {
        platform::vehicle::VehicleTest::FlatGround();
        car = MakeTruck("truck_a");
        PropertiesOf(*car).frontTransform->setLocalPosition({0, 1, 2});
        // A rating of 1 makes the reach in metres equal to the speed in m/s, which keeps the
        // distances below easy to follow.
        PropertiesOf(*car).assistantRayDistance = 1;
        controller = car->gameObject().Add<Jov::TruckController>();
        // The rays look at the wall's layer alone, so neither the ground nor the truck itself can
        // set off the brake.
        controller->layerMask = engine::LayerMask::Of(kWallLayer);
        heard = NewObject("Heard")->Add<AssistantHeard>();
        // A wall whose near face is 5.5 m ahead of the front point.
        GameObject* wall = NewObject("Wall");
        wall->setLayer(kWallLayer);
        wall->transform().setPosition({0, 1, 8});
        // The box is 1 deep and centred at z = 8, so its near face is at 7.5. The front point is
        // at z = 2, which leaves 5.5.
        wall->Add<engine::BoxCollider>()->size = {4, 2, 1};
        Step();
    }

    Jov::VehicleController* car = nullptr;
    Jov::TruckController* controller = nullptr;
    AssistantHeard* heard = nullptr;
};

// The fixture has already run one frame, and gravity is still off after it. Two more frames bring
// it back.
TEST_F(TruckControllerTest, GravityComesBackJustAfterTheStart) {
    EXPECT_FALSE(car->rigid->useGravity);
    Step(2);
    EXPECT_TRUE(car->rigid->useGravity);
}

// The rays reach the rating times the speed in m/s; reversing never pulls the handbrake.
TEST_F(TruckControllerTest, TheAssistantBrakesForWhatIsWithinItsReach) {
    struct Case {
        const char* name;
        bool toggled;
        float speed;  // m/s, forward
        int direction;
        bool brakes;
    };
    // The wall is 5.5 m away. At 3 m/s the rays reach 3 m and miss it; at 10 m/s they reach 10 m
    // and hit. The first and last rows also travel at 10 m/s, so what stops the brake there is the
    // switch or the direction.
    const Case cases[] = {
        {"off", false, 10, 1, false},
        {"slow, wall out of reach", true, 3, 1, false},
        {"fast, wall within reach", true, 10, 1, true},
        {"reversing", true, 10, -1, false},
    };
    for (const Case& c : cases) {
        // The event toggles the assistant, so it is forced off first; otherwise its state would
        // depend on the rows before. The handbrake and the counter are cleared for the same
        // reason.
        controller->assistant = false;
        if (c.toggled) Jov::Events::UIGamePlay::Assistant.Call();
        car->handbrakeInput = 0;
        car->direction = c.direction;
        heard->count = 0;
        car->rigid->setVelocity({0, 0, c.speed});
        // Runs a single update directly, without a physics step, so the truck keeps the given
        // speed and the distance to the wall stays the same for all rows.
        controller->OnFrame();
        EXPECT_FLOAT_EQ(car->handbrakeInput, c.brakes ? 0.8f : 0.f) << c.name;
        EXPECT_EQ(heard->count, c.brakes ? 1 : 0) << c.name;
    }
}

TEST_F(TruckControllerTest, ATruckIsSetDownOnTheGroundOnlyInTheMenu) {
    // The same truck setup runs in both scenes, so the scene type is what decides the outcome.
    for (const auto scene : {Jov::JovSceneType::MenuScene, Jov::JovSceneType::GameScene}) {
        NewObject("Scenes")->Add<Jov::JovSceneManager>()->currentSceneType = scene;
        auto* truck = MakeTruck("truck_b");
        truck->gameObject().Add<Jov::TruckController>();
        Step(2);
        // The settler is there until it finds ground, then the truck is let down and the settler goes.
        const engine::Transform* settler = truck->transform().ChildNamed("RaycastToGround");
        const auto* body = truck->gameObject().Get<engine::Rigidbody>();
        const bool letDown = body && body->constraints == Jov::RaycastToGround::kReleasedConstraints;
        // In the menu either sign is enough, as the settler may have finished within the two
        // frames. In the game scene neither may appear.
        EXPECT_EQ(settler != nullptr || letDown, scene == Jov::JovSceneType::MenuScene);
        if (settler) {
            EXPECT_NE(settler->gameObject().Get<Jov::RaycastToGround>(), nullptr);
        }
    }
}

// The spawned truck is stilled 0.1, 0.2 and 0.3 s after it is in place, and not after that.
TEST_F(TruckControllerTest, TheSpawnedTruckIsStilledThreeTimesAsItsPartsSettle) {
    auto* spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
    // The record must name the truck before it is sent with the event.
    spawner->currentTruckPool->RCC = car;
    auto push = [&] { car->rigid->setVelocity({0, 0, 5}); };
    auto moving = [&] { return car->rigid->velocity().Magnitude() > 1; };
    push();
    Jov::Events::Spawn::GameTruckSpawned.Call(*spawner->currentTruckPool);
    // At 0.05 s no stilling is due, so the push is still there. This shows that the event itself
    // doesn't stop the truck.
    StepSeconds(0.05);
    EXPECT_TRUE(moving());
    // Now at 0.12 s, just past the first stilling at 0.1.
    StepSeconds(0.07);
    EXPECT_FALSE(moving());
    push();
    // From 0.12 to 0.32 s, which spans the stillings at 0.2 and 0.3 and cancels the second push.
    StepSeconds(0.2);
    EXPECT_FALSE(moving());
    push();
    // From 0.32 to 0.52 s. Nothing is left to run, so this push lasts.
    StepSeconds(0.2);
    EXPECT_TRUE(moving());
}

// Registers the chain's template and adds the asset manager before the truck, so a chain can be
// loaded once the weather asks for it. The final step lets the keeper collect its wheels.
class SnowChainTest : public truck_test::TruckFixture {
protected:
    SnowChainTest() {
        engine::AssetCatalogue::RegisterTemplate("TireChain_001", [] { return GameObject::Create("TireChain"); });
        NewObject("Managers")->Add<Jov::AssetManager>();
        car = MakeTruck("truck_a", {.extraRearWheels = 2});
        keeper = car->gameObject().Add<Jov::PartKeeperSimple>();
        Step();
    }

    Jov::VehicleController* car = nullptr;
    Jov::PartKeeperSimple* keeper = nullptr;
};

TEST_F(SnowChainTest, SnowFitsOneChainPerWheelASecondLaterAndClearWeatherTakesThemOff) {
    // Four standard wheels plus the two extra rear ones. The extra wheels come last, from index 4
    // on.
    ASSERT_EQ(keeper->wheelPositions.size(), 6u);
    EXPECT_EQ(keeper->wheelPositions[0].get(), car->FrontLeftWheelTransform.get());
    EXPECT_EQ(keeper->wheelPositions[4].get(), car->ExtraRearWheelsTransform[0].get());

    Jov::Events::GamePlay::WeatherChanged.Call(WeatherCondition::Snowy);
    // Still short of the one-second delay, so no chain may be fitted yet. The next step reaches
    // 1.4 s and leaves room for loading.
    StepSeconds(0.9);
    EXPECT_TRUE(keeper->tireList.empty());
    // Each chain is streamed in over a frame or two.
    StepSeconds(0.5);
    ASSERT_EQ(keeper->tireList.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::Transform& chain = keeper->tireList[i]->transform();
        EXPECT_EQ(chain.parent(), keeper->wheelPositions[i].get()) << i;
        EXPECT_EQ(chain.localPosition(), Vector3::zero()) << i;
        // Chains at odd indices are turned by half a turn about the vertical axis: 0, 2 and 4 stay
        // at 0 degrees, while 1, 3 and 5 are at 180.
        const float turn = i % 2 == 1 ? 180.f : 0.f;
        EXPECT_NEAR(chain.localRotation().eulerAngles().y, turn, 0.01f) << i;
    }

    // Snowing harder adds none.
    Jov::Events::GamePlay::WeatherChanged.Call(WeatherCondition::SnowyDark);
    // Longer than the delay, so a second set would have had time to appear and raise the count
    // above six.
    StepSeconds(1.1);
    EXPECT_EQ(keeper->tireList.size(), 6u);

    // Holds on to one chain to see it destroyed and not just dropped from the list. The list is
    // empty as soon as the event returns, while the object is gone after the next frame, when this
    // reference reads as false.
    const engine::Ref<GameObject> first = keeper->tireList[0];
    Jov::Events::GamePlay::WeatherChanged.Call(WeatherCondition::Sunny);
    EXPECT_TRUE(keeper->tireList.empty());
    Step();
    EXPECT_FALSE(first);
}

}  // namespace
