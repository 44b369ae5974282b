/*
 * Drives the road-law side of the game through its event bus and checks what comes back: red-light
 * photos, the speed trap, the police chase, the level crossing, the ferry, path choice, the police
 * station and the developer commands. The base fixture sets up managers around one truck plus a
 * log component that hooks the same bus, so a test calls an event or a component, lets game time
 * run, and reads the log, the truck's body and the scene objects. Derived fixtures add the scenery
 * for the chase, the crossing and the ferry. Many checks depend on timing, with the steps chosen
 * to land just before or just after an expected moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/play/TrafficLawCommands.h"
#include "content/scenes/GameSceneTrafficLaw.h"
#include "engine/App.h"
#include "content/scenes/MenuWidgets.h"
#include "content/support/GamePlayFamilyFixture.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"
#include "engine/ui/Image.h"
#include "gameplay/AIManagerOLD.h"
#include "gameplay/PoliceCarViolation.h"
#include "gameplay/PoliceChaseAI.h"
#include "gameplay/PoliceDepartmentInManager.h"
#include "gameplay/PoliceDepartmentManager.h"
#include "gameplay/PoliceFollowTarget.h"
#include "gameplay/RoroButton.h"
#include "gameplay/RoroPanel.h"
#include "gameplay/RoroShip.h"
#include "gameplay/TrafficLight.h"
#include "gameplay/TrainManager.h"
#include "models/world/CityType.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "support/Tap.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace traffic_law_test {

namespace GP = Jov::Events::GamePlay;
using engine::GameObject;
using engine::Vector3;
using Color = Jov::TrafficLight::TrafficLightColor;
using CityType = MAVO3::Server::Domain::Models::CityType;

// What the traffic law tells the bus, in order, each with the game time it was told at.
class LawLog : public engine::Component {
public:
    // Entry i of lines was told at entry i of times, because Add pushes to both. Clearing lines
    // alone, as the crossing's trigger test does, breaks that pairing, so times must not be read
    // by index after it.
    std::vector<std::string> lines;
    std::vector<double> times;
    // Holds one entry per "photo" line, in the same order. An engine::Ref turns false once its
    // object is gone, which lets a test count the photos that are still alive without keeping them
    // alive here.
    std::vector<engine::Ref<engine::RenderTexture>> photos;

    // The hooks are added on enabling and removed on disabling, so a log that is switched off and
    // on again does not record each event twice.
    void OnEnabled() override {
        _hooks.AddLinked(this, GP::RedLightViolationPhoto, [this](engine::RenderTexture* photo) {
            Add("photo");
            photos.emplace_back(photo);
        });
        _hooks.AddLinked(this, GP::RedLightViolation, [this] { Add("red light"); });
        _hooks.AddLinked(this, GP::HighSpeedViolation, [this] { Add("speeding"); });
        _hooks.AddLinked(this, GP::PoliceCarViolation, [this](engine::Transform*) { Add("police car"); });
        // Light colours go into the same list as the violations, as "Red", "Yellow" or "Green", so
        // the crossing tests can compare a whole sequence in one go.
        _hooks.AddLinked(this, GP::trafficLightColor,
                         [this](Color color) { Add(Jov::TrafficLight::ColorName(color)); });
        _hooks.AddLinked(this, GP::RoroShipStartRoute, [this](CityType) { Add("start route"); });
        _hooks.AddLinked(this, GP::PoliceDoorOpenClose,
                         [this](engine::Transform*, bool open) { Add(open ? "door open" : "door close"); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    ENGINE_COPYABLE(engine::Component);

private:
    void Add(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(engine::Time::gameTime());
    }
    Jov::EventHooks _hooks;
};

// The drive's managers around the family fixture's truck: the scene manager in the game scene, the spawner
// and the gameplay manager holding the truck, and the main camera with the rig's brain.
class TrafficLawTest : public gameplay_testing::GamePlayFamilyFixture {
protected:
    TrafficLawTest() {
        GameObject* managers = NewObject("Managers");
        scenes = managers->Add<Jov::JovSceneManager>();
        // The red light is enforced in the game scene only, so this is the starting state for the
        // fixture; the test of ignored requests switches it to the menu scene.
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        spawner = managers->Add<Jov::SpawnManager>();
        gameplay = managers->Add<Jov::GameplayManager>();
        // The spawner and the gameplay manager share this one record, so whichever of them a
        // component asks, it reaches the same truck.
        auto record = std::make_shared<Jov::TruckPool>();
        record->RCC = truck;
        spawner->currentTruckPool = record;
        gameplay->currentTruck = record;
        cameras = managers->Add<Jov::CameraManager>();
        // The camera and the rig's brain sit on one object. The speed trap test reads both: the
        // brain for its blend time, the camera for its target texture.
        GameObject* main = GameObject::Create("MainCamera", managers);
        cameras->mainCamera = main->Add<engine::Camera>();
        brain = main->Add<platform::camerarig::CameraBrain>();
        log = NewObject("Log")->Add<LawLog>();
        Step();
    }
    // The time scale is global to the process. Restoring it here rather than in the test that
    // pauses means a failed ASSERT cannot leave later tests with a stopped clock.
    ~TrafficLawTest() override { engine::Time::setTimeScale(1); }

    engine::Rigidbody* TruckBody() const { return truck->rigid.get(); }
    // Compares the whole constraint set, so a partly frozen body counts as free. It does not look
    // at kinematic, which is what the ferry tests check instead.
    bool TruckHeld() const { return TruckBody()->constraints == engine::kFreezeAll; }

    // A road light with its three phase objects and its photo camera.
    Jov::TrafficLight* RoadLight(const std::string& name = "Light") {
        GameObject* object = NewObject(name);
        auto* light = object->Add<Jov::TrafficLight>();
        // Pairs each child's name with the member that must point to it. The children start active
        // and nothing here switches them, so a light that follows no colour keeps showing all
        // three, which the crossing test relies on.
        for (auto [phase, field] : {std::pair{"Red", &Jov::TrafficLight::redTransform},
                                    std::pair{"Yellow", &Jov::TrafficLight::yellowTransform},
                                    std::pair{"Green", &Jov::TrafficLight::greenTransform}})
            light->*field = &GameObject::Create(phase, object)->transform();
        GameObject* camera = GameObject::Create("PhotoCamera", object);
        light->renderCamera = camera->Add<engine::Camera>();
        // Starts switched off, as the photo test expects to find it off again after the shot.
        camera->SetActive(false);
        return light;
    }

    // Builds a car with its shot camera as a child. The camera object starts off, so a test can
    // tell a catch, which switches it on, from a pass that was ignored.
    Jov::PoliceCarViolation* SpeedTrap() {
        GameObject* car = NewObject("SpeedTrapCar");
        auto* trap = car->Add<Jov::PoliceCarViolation>();
        GameObject* camera = GameObject::Create("TrapCamera", car);
        camera->Add<platform::camerarig::VirtualCamera>()->setEnabled(false);
        camera->SetActive(false);
        trap->camera = camera;
        return trap;
    }

    Jov::JovSceneManager* scenes = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::CameraManager* cameras = nullptr;
    platform::camerarig::CameraBrain* brain = nullptr;
    LawLog* log = nullptr;
};

// ---- the red light ----

TEST_F(TrafficLawTest, ARedTriggerInTheGameScenePhotographsReportsAndHoldsTheTruck) {
    // No step follows the call, so the photo, the report and the hold must all happen inside the
    // event itself, with the photo told before the violation.
    Jov::TrafficLight* light = RoadLight();
    GP::RedLightViolationTr.Call(light->redTransform.get());
    EXPECT_EQ(log->lines, (std::vector<std::string>{"photo", "red light"}));
    ASSERT_TRUE(log->photos.at(0));
    EXPECT_EQ(log->photos[0]->width(), 1070);
    EXPECT_EQ(log->photos[0]->height(), 850);
    EXPECT_EQ(log->photos[0]->depth(), 24);
    EXPECT_EQ(log->photos[0]->RenderCount(), 1) << "the light's camera took it";
    EXPECT_FALSE(light->renderCamera->gameObject().activeSelf()) << "and is off again";
    EXPECT_TRUE(TruckHeld());
    EXPECT_TRUE(TruckBody()->kinematic);
}

TEST_F(TrafficLawTest, ARedLightRequestDoesNothingForAnotherObjectOutsideTheGameSceneOrWithoutARedTrigger) {
    // Each case breaks exactly one condition and keeps the others valid, so a failure points to
    // the check that was lost.
    struct Case {
        const char* label;
        bool green;
        Jov::JovSceneType scene;
        bool withoutRed;
    };
    for (const Case& c : {Case{"the green object", true, Jov::JovSceneType::GameScene, false},
                          Case{"the menu scene", false, Jov::JovSceneType::MenuScene, false},
                          Case{"no red trigger", false, Jov::JovSceneType::GameScene, true}}) {
        SCOPED_TRACE(c.label);
        Jov::TrafficLight* light = RoadLight();
        scenes->currentSceneType = c.scene;
        // Taken before the light's red reference is cleared. The last case therefore sends a real
        // transform, the former red object, to a light that no longer has a red trigger.
        engine::Transform* tr = c.green ? light->greenTransform.get() : light->redTransform.get();
        if (c.withoutRed) light->redTransform = nullptr;
        GP::RedLightViolationTr.Call(tr);
        EXPECT_TRUE(log->lines.empty());
        EXPECT_FALSE(TruckHeld());
        // The light is removed before the next case so that a leftover one cannot answer that
        // case's event.
        engine::World::Destroy(&light->gameObject());
        Step();
    }
}

TEST_F(TrafficLawTest, RepeatedRedLightsLeaveOnePhotoPerLightAlive) {
    Jov::TrafficLight* first = RoadLight("First");
    Jov::TrafficLight* second = RoadLight("Second");
    // Ten rounds over two lights make 20 photos, with the first light's at even indices and the
    // second's at odd ones. The last pair is therefore 18 and 19, and those two must be the ones
    // still alive: each new photo replaces the previous one of its own light, not the other
    // light's.
    for (int i = 0; i < 10; ++i) {
        GP::RedLightViolationTr.Call(first->redTransform.get());
        GP::RedLightViolationTr.Call(second->redTransform.get());
    }
    ASSERT_EQ(log->photos.size(), 20u);
    int alive = 0;
    for (const auto& photo : log->photos) alive += static_cast<bool>(photo);
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(log->photos[18].get(), first->renderTextureTmp());
    EXPECT_EQ(log->photos[19].get(), second->renderTextureTmp());
}

// ---- the speed trap ----

TEST_F(TrafficLawTest, ASpeedTrapCatchesOnceWithItsTimedStepsAndLetsTheTruckGoAtFourSeconds) {
    Jov::PoliceCarViolation* trap = SpeedTrap();
    truck->speed = 6;  // above 50 / 10
    const double start = engine::Time::gameTime();
    GP::CheckPoliceCarViolation.Call(&trap->transform());
    EXPECT_EQ(log->lines, (std::vector<std::string>{"speeding"}));
    EXPECT_TRUE(TruckHeld());
    EXPECT_TRUE(trap->camera->activeSelf());
    EXPECT_EQ(brain->defaultBlend.time, 2.f);

    // The speed is set again so that this second pass is over the limit too, and being too slow
    // cannot be the reason it is ignored.
    truck->speed = 6;
    GP::CheckPoliceCarViolation.Call(&trap->transform());
    EXPECT_EQ(log->Count("speeding"), 1) << "a second pass is ignored";

    // The waits bracket the trap's timed steps. 3.2 s is past the follow at 3 s but before the
    // photo at 3.4 s; 3.7 s is past the photo but before the release at 4 s; 4.1 s is past the
    // release. Changing one wait shifts every check after it.
    StepSeconds(3.2);
    auto* virtualCamera = trap->camera->Get<platform::camerarig::VirtualCamera>();
    EXPECT_EQ(virtualCamera->follow.get(), &truck->transform()) << "the shot follows the truck from 3 s";
    EXPECT_EQ(brain->defaultBlend.time, 0.3f);
    EXPECT_EQ(log->lines.size(), 1u);
    StepSeconds(0.5);
    // An ASSERT, because the lines below index the second time and the first photo.
    ASSERT_EQ(log->lines, (std::vector<std::string>{"speeding", "photo", "police car"}));
    EXPECT_NEAR(log->times[1] - start, 3.4, 0.05);
    EXPECT_EQ(log->photos[0]->width(), 1070);
    EXPECT_EQ(cameras->mainCamera->targetTexture.get(), nullptr) << "the main camera draws to the screen again";
    EXPECT_TRUE(TruckHeld());
    StepSeconds(0.4);
    EXPECT_FALSE(TruckHeld());
    EXPECT_FALSE(trap->camera->activeSelf());
}

TEST_F(TrafficLawTest, ASpeedTrapIgnoresATruckAtItsTenthOfTheLimitAndAnotherCar) {
    Jov::PoliceCarViolation* trap = SpeedTrap();
    // Exactly a tenth of the limit, 50 / 10 = 5, must pass, while 6 is caught in the test above.
    // Together they pin the comparison as strictly greater.
    truck->speed = 5;
    GP::CheckPoliceCarViolation.Call(&trap->transform());
    // Far above the limit, so only the transform of a different car can be the reason for the trap
    // to stay quiet.
    truck->speed = 60;
    GP::CheckPoliceCarViolation.Call(&NewObject("OtherCar")->transform());
    EXPECT_TRUE(log->lines.empty());
    EXPECT_TRUE(trap->once);
}

TEST_F(TrafficLawTest, ASpeedTrapCutShortLetsTheTruckGoAtOnceAndAPauseHoldsItsSteps) {
    Jov::PoliceCarViolation* trap = SpeedTrap();
    truck->speed = 6;
    GP::CheckPoliceCarViolation.Call(&trap->transform());
    engine::Time::setTimeScale(0);
    // Longer than the four seconds a whole catch takes, so steps that ran on unscaled time would
    // show up as a photo in the log.
    StepSeconds(10);
    EXPECT_EQ(log->lines.size(), 1u) << "the steps stand still while paused";
    EXPECT_TRUE(TruckHeld());
    engine::Time::setTimeScale(1);
    // Two seconds of running time since the catch is still short of the photo at 3.4 s, so the
    // trap is cut off with steps outstanding.
    StepSeconds(2);
    trap->gameObject().SetActive(false);
    EXPECT_FALSE(TruckHeld()) << "the truck goes free with its car";
    trap->gameObject().SetActive(true);
    // Long enough for the remaining steps to run had they only been suspended. Still having one
    // line shows that switching the car off drops them for good.
    StepSeconds(4);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"speeding"})) << "the cut catch takes no photo later";
    EXPECT_FALSE(TruckHeld());

    // The first trap has already made its catch and takes no second one, so a new car is needed.
    // This half covers destroying the car, where the first half covered deactivating it.
    Jov::PoliceCarViolation* another = SpeedTrap();
    truck->speed = 6;
    GP::CheckPoliceCarViolation.Call(&another->transform());
    ASSERT_TRUE(TruckHeld());
    engine::World::Destroy(&another->gameObject());
    Step();
    EXPECT_FALSE(TruckHeld()) << "nor is it left held when its car goes";
}

// ---- the chase ----

class PoliceChaseDrivingTest : public TrafficLawTest {
protected:
    // The target is a plain object without the PoliceFollowTarget component, so it stays put while
    // the truck's speed changes. Distances to it can then be worked out from where a chaser is
    // placed.
    PoliceChaseDrivingTest() {
        ui->policeChase = true;
        follow = NewObject("FollowTargetPolice");
        ui->followTargetPolice = follow;
    }

    // Gravity is off so that a chaser moves only by the forces it applies itself. The speeds of 30
    // and 90 set here reappear as literals in the expected push, so change them together.
    Jov::PoliceChaseAI* Chaser(Vector3 at) {
        GameObject* car = NewObject("Chaser");
        car->transform().setPosition(at);
        auto* body = car->Add<engine::Rigidbody>();
        body->useGravity = false;
        body->mass = 1500;
        auto* chaser = car->Add<Jov::PoliceChaseAI>();
        chaser->policeSpeed = 30;
        chaser->maxSpeed = 90;
        return chaser;
    }

    GameObject* follow = nullptr;
};

TEST_F(PoliceChaseDrivingTest, AChaserPlacedBeforeTheTruckWaitsAndChasesOnceTheTruckIsThere) {
    // With no truck to find, the chaser must neither bind nor apply forces. The force record is
    // cleared first, so that anything in it after the five steps comes from them.
    game->rccController = nullptr;
    Jov::PoliceChaseAI* chaser = Chaser({0, 0, -30});
    engine::Physics::Test::ClearForces();
    Step(5);
    EXPECT_FALSE(chaser->bound());
    EXPECT_TRUE(engine::Physics::Test::Forces().empty());
    game->rccController = truck;
    Step(2);
    EXPECT_TRUE(chaser->bound());
    EXPECT_EQ(chaser->truckController.get(), truck);
    EXPECT_EQ(chaser->followTarget.get(), follow);
    EXPECT_FALSE(engine::Physics::Test::Forces().empty());
}

TEST_F(PoliceChaseDrivingTest, AChaserTurnsAndPushesTowardsItsTargetByThePartsTerms) {
    struct Case {
        Vector3 at;
        float truckKmh;
    };
    // Ignoring the small shift from the binding step, the first case pushes with (0 + 40 + 30) *
    // 30 = 2100. In the second, 70 + 40 = 110 is clamped to 90, giving (90 + 80) * 30 = 5100. The
    // first case thus covers the plain sum and the second the upper clamp.
    for (const Case& c : {Case{{30, 0, 0}, 0}, Case{{0, 0, -80}, 70}}) {
        SCOPED_TRACE(c.at.x);
        truck->speed = c.truckKmh;
        Jov::PoliceChaseAI* chaser = Chaser(c.at);
        Step();  // it binds
        engine::Physics::Test::ClearForces();
        // Set again after the step so that the direct OnFrame call works from exactly this speed.
        truck->speed = c.truckKmh;
        // Where the binding step's impulses left it.
        const Vector3 at = chaser->transform().position();
        // Called directly rather than through a step, so the record holds this one call's torque
        // and push and none of the impulses of OnPhysicsStep.
        chaser->OnFrame();
        const float distance = Vector3::Distance(at, follow->transform().position());
        const float push = (std::clamp(c.truckKmh + 40, 0.f, 90.f) + distance) * 30;
        EXPECT_FLOAT_EQ(chaser->moveSpeed, push);
        const Vector3 towards = (follow->transform().position() - at).Normalized();
        // For the first case the target lies towards -x, so forward (0, 0, 1) crossed with (-1, 0,
        // 0) gives (0, -1, 0) and the expected torque is about -10000 around y. In the second the
        // target is straight ahead and the torque is close to zero.
        const Vector3 torque = Vector3::Cross(Vector3::forward(), towards) * 10000;
        const auto& forces = engine::Physics::Test::Forces();
        ASSERT_EQ(forces.size(), 2u);
        EXPECT_EQ(forces[0].kind, engine::ForceKind::Torque);
        EXPECT_NEAR(forces[0].vector.y, torque.y, 1e-2);
        EXPECT_EQ(forces[1].kind, engine::ForceKind::Force);
        // The push is expected on z in both cases, although the first target lies along x: the
        // push does not aim at the target, and turning is left to the torque.
        EXPECT_NEAR(forces[1].vector.z, push, 1e-2);

        engine::Physics::Test::ClearForces();
        chaser->OnPhysicsStep();
        int impulses = 0;
        for (const auto& force : engine::Physics::Test::Forces()) {
            if (force.kind != engine::ForceKind::ForceAtPosition) continue;
            ++impulses;
            EXPECT_EQ(force.vector, (Vector3{0, -100, 0}));
            EXPECT_EQ(force.mode, engine::ForceMode::Impulse);
            ASSERT_TRUE(force.point);
            EXPECT_NEAR(force.point->y, at.y - 3.5f, 1e-3);
            // Absolute offsets let one check serve all four points in whatever order they are
            // applied: 2 to either side, 1 ahead or behind, and 3.5 below the car.
            EXPECT_NEAR(std::fabs(force.point->x - at.x), 2, 1e-3);
            EXPECT_NEAR(std::fabs(force.point->z - at.z), 1, 1e-3);
        }
        EXPECT_EQ(impulses, 4);
        engine::World::Destroy(&chaser->gameObject());
        Step();
    }
}

TEST_F(PoliceChaseDrivingTest, AChaserBeyondAHundredUnitsGivesUpAndLowersTheCountNeverBelowZero) {
    // One less than the number of chasers that give up. The first brings the count from 1 to 0,
    // and the second must leave it at 0 instead of taking it to -1.
    ui->policeCarChasingCount = 1;
    // At 101 and 150 units both are past the limit of 100, the first only just. The Refs turn
    // false once the cars have been destroyed.
    const engine::Ref<GameObject> far(&Chaser({0, 0, -101})->gameObject());
    const engine::Ref<GameObject> farther(&Chaser({0, 0, -150})->gameObject());
    Step(2);
    EXPECT_FALSE(far);
    EXPECT_FALSE(farther);
    EXPECT_EQ(ui->policeCarChasingCount, 0);
}

TEST_F(PoliceChaseDrivingTest, AChaserGoesWhenTheChaseResultClosesAndAWreckEndsBelowTheWorld) {
    const engine::Ref<GameObject> near(&Chaser({0, 0, -10})->gameObject());
    Step();
    ui->policeCanDestroy = true;
    Step(2);
    EXPECT_FALSE(near);

    // Cleared first, otherwise the next chaser would be removed like the last one before it could
    // be wrecked.
    ui->policeCanDestroy = false;
    Jov::PoliceChaseAI* wreck = Chaser({0, 0, -10});
    Step();
    wreck->DestroyExplosion();
    EXPECT_FALSE(wreck->canMove);
    EXPECT_EQ(wreck->rb->mass, 1000);
    // A wreck is moved out of sight instead of being destroyed, so its transform can still be read
    // here, at 100 units below the origin.
    StepSeconds(3.2);
    EXPECT_EQ(wreck->transform().position(), (Vector3{0, -100, 0}));
}

TEST_F(TrafficLawTest, TheChasersTargetRunsAUnitAheadPerFortyKmh) {
    GameObject* target = GameObject::Create("FollowTargetPolice", &truck->gameObject());
    target->Add<Jov::PoliceFollowTarget>();
    truck->speed = 40;
    Step();
    // Set again after the step for the direct OnFrame call: 40 / 40 = 1 unit ahead on z, measured
    // locally because the target is a child of the truck.
    truck->speed = 40;
    target->Get<Jov::PoliceFollowTarget>()->OnFrame();
    EXPECT_EQ(target->transform().localPosition(), (Vector3{0, 0, 1}));
}

// ---- the level crossing ----

class LevelCrossingTest : public TrafficLawTest {
protected:
    LevelCrossingTest() {
        GameObject* object = NewObject("Crossing");
        crossing = object->Add<Jov::TrainManager>();
        crossing->trainTransform = &GameObject::Create("Train", object)->transform();
        crossing->blockTransform = &GameObject::Create("Block", object)->transform();
        GameObject* barrier = GameObject::Create("Barrier", object);
        // The barrier starts at 90 degrees around x, so the 0 expected during red shows that it
        // really moved.
        barrier->transform().setLocalEulerAngles({90, 10, 0});
        crossing->barriersTransform.push_back(&barrier->transform());
        light = RoadLight("CrossingLight");
        // This flag is the only difference between the two lights. With it a light shows the
        // colour the crossing tells; the road light is there to show that without it nothing
        // changes.
        light->trainLight = true;
        road = RoadLight("RoadLight");
        Step();
    }

    // Pairs each logged line with whole seconds since start, so that a frame's worth of drift in
    // the timers does not matter. The test must set start just before the cycle begins, or the
    // seconds count from zero game time.
    std::vector<std::pair<std::string, int>> Colours() const {
        std::vector<std::pair<std::string, int>> seen;
        for (std::size_t i = 0; i < log->lines.size(); ++i)
            seen.emplace_back(log->lines[i], static_cast<int>(std::lround(log->times[i] - start)));
        return seen;
    }

    Jov::TrainManager* crossing = nullptr;
    Jov::TrafficLight* light = nullptr;
    Jov::TrafficLight* road = nullptr;
    double start = 0;
};

TEST_F(LevelCrossingTest, AnEntryDrawnRedCyclesRedYellowGreenYellowAndMovesTheTrainAndBarriers) {
    start = engine::Time::gameTime();
    // A draw of 31 begins with red. Red lasts 20 s, yellow 5 s and green 20 s, which puts the
    // changes at 0, 20, 25 and 45 s.
    crossing->StartCycle(31);
    StepSeconds(10);
    EXPECT_LT(crossing->trainTransform->localPosition().z, -100) << "the train runs during red";
    EXPECT_EQ(crossing->blockTransform->localPosition(), (Vector3{0, 0, -200}));
    EXPECT_NEAR(crossing->barriersTransform[0]->localEulerAngles().x, 0, 0.1);
    EXPECT_TRUE(light->redTransform->gameObject().activeSelf());
    EXPECT_FALSE(light->greenTransform->gameObject().activeSelf());
    // Brings the clock to 46 s, one second into the second yellow, so the cycle has passed through
    // green and the train has had time to be put back.
    StepSeconds(36);
    EXPECT_EQ(Colours(), (std::vector<std::pair<std::string, int>>{{"Red", 0}, {"Yellow", 20}, {"Green", 25}, {"Yellow", 45}}));
    EXPECT_TRUE(light->yellowTransform->gameObject().activeSelf()) << "the crossing's light shows the shared colour";
    EXPECT_FALSE(light->redTransform->gameObject().activeSelf());
    for (const auto* phase : {&road->redTransform, &road->yellowTransform, &road->greenTransform})
        EXPECT_TRUE((*phase)->gameObject().activeSelf()) << "a road light does not follow the crossings";
    EXPECT_EQ(crossing->trainTransform->localPosition(), Vector3::zero()) << "back at green";
}

TEST_F(LevelCrossingTest, ADrawBelowThirtyOneStartsGreen) {
    // 30 is the highest draw that starts green and 31, used above, starts red, so the two tests
    // fix the boundary between them. The first colour is told at once, without a step.
    crossing->StartCycle(30);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"Green"}));
}

TEST_F(LevelCrossingTest, ASecondEntryLeavesOneStreamOfColoursAndDisablingStopsIt) {
    start = engine::Time::gameTime();
    crossing->StartCycle(31);
    StepSeconds(10);
    crossing->StartCycle(31);
    // The clock is now at 31 s. The second entry restarted the cycle at 10 s, so its yellow comes
    // at 10 + 20 = 30 s, and a first cycle still running would have added its own at 20 s.
    StepSeconds(21);
    EXPECT_EQ(Colours(), (std::vector<std::pair<std::string, int>>{{"Red", 0}, {"Red", 10}, {"Yellow", 30}}))
        << "the first cycle's yellow at 20 s is gone";
    crossing->setEnabled(false);
    // Longer than the 45 s it takes to reach the last colour above, so a timer that survived the
    // disabling would have added a fourth line.
    StepSeconds(60);
    EXPECT_EQ(log->lines.size(), 3u);
}

TEST_F(LevelCrossingTest, OnlyThePlayersTruckTrailerOrCharacterStartsTheCycle) {
    struct Case {
        const char* tag;
        int layer;
        bool starts;
    };
    // Either condition is enough by itself: the Player tag works on layer 0, and layers 6 and 17
    // work untagged. The first case has neither.
    for (const Case& c : {Case{"Untagged", 5, false}, Case{"Player", 0, true}, Case{"Untagged", 6, true},
                          Case{"Untagged", 17, true}}) {
        SCOPED_TRACE(std::string(c.tag) + " on layer " + std::to_string(c.layer));
        log->lines.clear();
        GameObject* other = NewObject("Other");
        other->setTag(c.tag);
        other->setLayer(c.layer);
        auto* box = other->Add<engine::BoxCollider>();
        crossing->OnTriggerEnter(*box);
        crossing->OnTriggerExit(*box);
        // An accepted object leaves two lines over the enter and exit pair and a refused one
        // leaves none. No time passes between the calls, so no timed colour change can add to the
        // count.
        EXPECT_EQ(log->lines.size(), c.starts ? 2u : 0u);
    }
}

// ---- the ferry ----

class FerryTest : public TrafficLawTest {
protected:
    FerryTest() {
        // The panel is stored on ui before the screen is built, because BuildRoroScreen is handed
        // nothing but ui.
        ui->RoroPanel = content::menu_widgets::HiddenScreen("RoroPanel", canvas)->Get<engine::PanelGroup>();
        content::BuildRoroScreen(*ui);
        panel = ui->RoroPanel->gameObject().Get<Jov::RoroPanel>();
        // Any button that is not for Calais is taken as the one for Dover, which holds only while
        // the screen offers these two ports.
        for (Jov::RoroButton* button : ui->RoroPanel->gameObject().FindAllBelow<Jov::RoroButton>())
            (button->_cityType == CityType::Calais ? calais : dover) = button;
        Step();
    }

    Jov::RoroShip* Ship(CityType port) {
        GameObject* object = NewObject("Ship");
        auto* ship = object->Add<Jov::RoroShip>();
        ship->CityName = port;
        GameObject* ramp = GameObject::Create("Ramp", object);
        // The raised position. An angle of -30 reads back as 330, which is the value the test of
        // the ship left alone expects; a lowered ramp reads 0.
        ramp->transform().setLocalEulerAngles({-30, 0, 0});
        ship->shipAnimation = &ramp->transform();
        return ship;
    }

    Jov::RoroPanel* panel = nullptr;
    Jov::RoroButton* calais = nullptr;
    Jov::RoroButton* dover = nullptr;
};

TEST_F(FerryTest, BoardingShowsThePortsWithTheLockOnThePortTheTruckIsIn) {
    // The buttons come from a search of the built screen, so this stops the test before a missing
    // one is dereferenced.
    ASSERT_TRUE(panel && calais && dover);
    GP::RoroShipEnterInside.Call(CityType::Calais);
    StepSeconds(1);
    EXPECT_TRUE(calais->lockObject->activeSelf());
    EXPECT_FALSE(dover->lockObject->activeSelf());
    EXPECT_EQ(panel->currentCityTexts.at(0)->text(), "Calais");
    EXPECT_EQ(panel->selectPortPanel->opacity(), 1);
    EXPECT_TRUE(TruckBody()->kinematic == false) << "no ship listens here";
}

TEST_F(FerryTest, APortButtonStartsTheRouteAndTheBarFillsFourSecondsAfterItsFadeAndEmptiesWhenFull) {
    GP::RoroShipEnterInside.Call(CityType::Calais);
    StepSeconds(1);
    ASSERT_TRUE(testing_support::Tap(dover->roroButton));
    EXPECT_EQ(log->lines, (std::vector<std::string>{"start route"}));
    EXPECT_EQ(panel->selectPortPanel->opacity(), 0);
    // The waits add up to 3.9, 4.3, 11.8 and 12.2 s after the tap. They bracket the start of the
    // filling at 4 s and the moment around 12 s when the full bar is emptied.
    StepSeconds(3.9);
    EXPECT_EQ(panel->progressBar->fill(), 0) << "still waiting";
    StepSeconds(0.4);
    EXPECT_GT(panel->progressBar->fill(), 0) << "filling from 4 s after the fade";
    EXPECT_EQ(panel->loadingPanel->opacity(), 1);
    StepSeconds(7.5);
    EXPECT_GT(panel->progressBar->fill(), 0.9) << "nearly full at 12 s";
    StepSeconds(0.4);
    EXPECT_EQ(panel->progressBar->fill(), 0) << "emptied once full";
}

TEST_F(FerryTest, AnArrivalLowersOnlyThatPortsRampAndABoardingHoldsTheTruck) {
    Jov::RoroShip* calaisShip = Ship(CityType::Calais);
    Jov::RoroShip* doverShip = Ship(CityType::Dover);
    Step();
    GP::RoroShipEnter.Call(CityType::Dover);
    // Just past the two seconds a ramp takes to come down, so the lowered angle can be compared
    // with a small tolerance.
    StepSeconds(2.2);
    EXPECT_NEAR(doverShip->shipAnimation->localEulerAngles().x, 0, 0.1);
    EXPECT_NEAR(calaisShip->shipAnimation->localEulerAngles().x, 330, 0.1) << "the other ship's ramp stays up";
    GP::RoroShipEnterInside.Call(CityType::Calais);
    EXPECT_EQ(calaisShip->roroCityIndex, CityType::Calais);
    EXPECT_TRUE(TruckBody()->kinematic);
}

TEST_F(FerryTest, TheArrivalLetsTheTruckOffOnTheDestinationQuayOnlyAfterABoarding) {
    Jov::RoroShip* calaisShip = Ship(CityType::Calais);
    Jov::RoroShip* doverShip = Ship(CityType::Dover);
    // Switched off to begin with, so that the check after the arrival can show that both ships'
    // triggers were turned on again, not just the one at the destination.
    for (Jov::RoroShip* ship : {calaisShip, doverShip}) {
        ship->insideTrigger = GameObject::Create("Inside", &ship->gameObject());
        ship->insideTrigger->SetActive(false);
    }
    doverShip->finalVector3 = {-400, 0, -630};
    doverShip->finalRotation = engine::Quaternion::Euler(0, 180, 0);
    Step();
    GP::RoroShipEnterInside.Call(CityType::Calais);
    GP::RoroShipEnter.Call(CityType::Dover);
    // 1.9 s and then 2.2 s lie on either side of the end of the ramp's descent, which is when the
    // truck is released and set down at the ship's final position and rotation.
    StepSeconds(1.9);
    EXPECT_TRUE(TruckBody()->kinematic) << "held aboard while the ramp comes down";
    StepSeconds(0.3);
    EXPECT_FALSE(TruckBody()->kinematic);
    EXPECT_LT(Vector3::Distance(truck->transform().position(), doverShip->finalVector3), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(truck->transform().rotation(), doverShip->finalRotation), 0.01f);
    EXPECT_TRUE(calaisShip->insideTrigger->activeSelf() && doverShip->insideTrigger->activeSelf());

    // A ramp lowered again with nobody aboard leaves the driven truck where it is.
    truck->transform().setPosition({10, 0, 10});
    // Raised again so that the second arrival has a ramp to lower. No boarding comes before it, so
    // the truck must stay at (10, 0, 10) instead of being carried to the quay once more.
    doverShip->shipAnimation->setLocalEulerAngles({-30, 0, 0});
    GP::RoroShipEnter.Call(CityType::Dover);
    StepSeconds(2.2);
    EXPECT_LT(Vector3::Distance(truck->transform().position(), {10, 0, 10}), 1e-3f);
}

// ---- paths and the station ----

TEST_F(TrafficLawTest, SelectPathTakesTheStrictlyNearestFirstWaypointAndTheFirstOnATie) {
    GameObject* root = NewObject("AIManager");
    auto* manager = root->Add<Jov::AIManagerOLD>();
    GameObject* parents = GameObject::Create("Paths", root);
    // Set before the step, since the manager gathers its paths from this parent's children during
    // it and switches them off.
    manager->_pathParents = &parents->transform();
    // Seen from the origin the paths begin 50, 50 and 70 units away. The first two tie, and a
    // later path wins only when strictly nearer, so the first child is the answer.
    for (const Vector3 at : {Vector3{50, 0, 0}, Vector3{0, 0, 50}, Vector3{0, 0, 70}}) {
        auto* path = GameObject::Create("Path", parents)->Add<platform::camerarig::Path>();
        path->transform().setPosition(at);
        path->waypoints = {{0, 0, 0}, {0, 0, 10}};
    }
    Step();
    ASSERT_EQ(Jov::AIManagerOLD::_paths.size(), 3u);
    EXPECT_FALSE(parents->transform().Child(0)->gameObject().activeSelf());
    const engine::Transform& origin = NewObject("Origin")->transform();
    EXPECT_EQ(Jov::AIManagerOLD::SelectPath(&origin), parents->transform().Child(0));
    NewObject("Second")->Add<Jov::AIManagerOLD>();
    Step();
    EXPECT_EQ(Jov::AIManagerOLD::Instance.get(), manager) << "the first instance stays the one";
}

TEST_F(TrafficLawTest, TheStationShowsItsDoorAndTheBoardAndShutsTheDoorWhenTheTruckLeaves) {
    GameObject* stationObject = NewObject("Station");
    stationObject->Add<Jov::PoliceDepartmentManager>();
    GameObject* door = NewObject("Door");
    door->SetActive(false);
    GameObject* inside = GameObject::Create("Inside", door);
    auto* inManager = inside->Add<Jov::PoliceDepartmentInManager>();
    inManager->canvas = GameObject::Create("Board", inside);
    inManager->canvas->SetActive(false);
    GP::PoliceDoorOpenClose.Call(&door->transform(), true);
    EXPECT_TRUE(door->activeSelf());
    // The trigger object sits under a door that was off until the event above. This frame lets it
    // come to life before the next event asks it for the board.
    Step();
    GP::PoliceDeparmentInfo.Call();
    EXPECT_TRUE(inManager->canvas->activeSelf());

    // Still untagged, so its leaving hides the board but must not count as the truck driving out.
    GameObject* passer = NewObject("Passer");
    auto* other = passer->Add<engine::BoxCollider>();
    inManager->OnTriggerExit(*other);
    EXPECT_FALSE(inManager->canvas->activeSelf()) << "the board hides for anyone leaving";
    EXPECT_EQ(log->Count("door close"), 0);
    // Shown again so that the second exit, now by a tagged object, has a board to hide.
    inManager->canvas->SetActive(true);
    passer->setTag("Player");
    inManager->OnTriggerExit(*other);
    EXPECT_FALSE(inManager->canvas->activeSelf());
    EXPECT_EQ(log->Count("door close"), 1);
    // Asks the trigger object itself and not its parent, so it is the object that reported the
    // exit that must have been switched off.
    EXPECT_FALSE(inside->activeSelf()) << "the station shuts the trigger's door";
}

// ---- the developer build's reports ----

TEST_F(TrafficLawTest, TheScriptsReportsAreADeveloperBuildsAndNameWhatIsMissing) {
    using content::play::TrafficLawCommands;
    Jov::TrafficLight* light = RoadLight("RoadLight");
    SpeedTrap();
    engine::App::SetDeveloperBuild(false);
    // The list runs all three commands before the loop reads their answers. A command answers with
    // an empty string on success and a reason otherwise, and the empty log afterwards shows that
    // the refusals also had no effect.
    for (const std::string& refused : {TrafficLawCommands::RedLight("RoadLight"), TrafficLawCommands::SpeedTrap("SpeedTrapCar"),
                                       TrafficLawCommands::FerryBoard("Calais")})
        EXPECT_NE(refused.find("developer build"), std::string::npos) << refused;
    EXPECT_TRUE(log->lines.empty());

    engine::App::SetDeveloperBuild(true);
    EXPECT_EQ(TrafficLawCommands::RedLight("RoadLight"), "");
    truck->speed = 6;
    EXPECT_EQ(TrafficLawCommands::SpeedTrap("SpeedTrapCar"), "");
    EXPECT_EQ(log->lines, (std::vector<std::string>{"photo", "red light", "speeding"}));
    EXPECT_EQ(light->renderTextureTmp(), log->photos.at(0).get());
    // The named object exists but is the trap's car, so this reaches the check for the light and
    // not one for a missing object.
    EXPECT_NE(TrafficLawCommands::RedLight("SpeedTrapCar").find("no traffic light"), std::string::npos);
    EXPECT_NE(TrafficLawCommands::FerryBoard("Atlantis").find("no port"), std::string::npos);
    // The developer switch is static and outlives this test, so it is put back for the tests that
    // follow.
    engine::App::SetDeveloperBuild(false);
}

}  // namespace traffic_law_test
