/*
 * Runs whole trucks in a small physics world and checks pedals, engine, steering, grip, dust,
 * crash sounds, lamps, chassis lean and dials. The scene comes from a fixture or from the test
 * itself; time then advances with Step or StepSeconds, or a test writes the inputs and calls one
 * method directly to isolate it. Messages sent over the event bus are collected by a listener
 * component and compared as whole lists. A truck counts as the current one when the spawner's pool
 * points at it, which the effects following the player's truck rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/TextMesh.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/App.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "presentation/QualityManager.h"
#include "support/TruckFixture.h"
#include "truck/ExhaustParticleSpawner.h"
#include "truck/GizmosJoint.h"
#include "truck/LightsController.h"
#include "truck/ParkHereRotation.h"
#include "truck/VehicleChassis.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using BrakeLight = Jov::LightsController::BrakeLightStatus;
using ReverseLight = Jov::LightsController::ReverseLightStatus;

// What the truck tells the rest of the game over the bus.
class DrivingHeard : public engine::Component {
public:
    std::vector<bool> stopPanel;
    std::vector<BrakeLight> brakeLights;
    std::vector<ReverseLight> reverseLights;
    // Subscribes while enabled and unsubscribes with the same object and method pairs when
    // disabled. The events belong to the class and not to an instance, so a subscription left
    // behind would still point at this component after its destruction.
    void OnEnabled() override {
        Jov::Events::UIGamePlay::StopPanelOpener += {this, &DrivingHeard::StopPanel};
        Jov::Events::UIGamePlay::OnOffBrakeLight += {this, &DrivingHeard::Brake};
        Jov::Events::UIGamePlay::ReverseOnOffLight += {this, &DrivingHeard::Reverse};
    }
    void OnDisabled() override {
        Jov::Events::UIGamePlay::StopPanelOpener -= {this, &DrivingHeard::StopPanel};
        Jov::Events::UIGamePlay::OnOffBrakeLight -= {this, &DrivingHeard::Brake};
        Jov::Events::UIGamePlay::ReverseOnOffLight -= {this, &DrivingHeard::Reverse};
    }
    void StopPanel(bool open) { stopPanel.push_back(open); }
    void Brake(BrakeLight status) { brakeLights.push_back(status); }
    void Reverse(ReverseLight status) { reverseLights.push_back(status); }
    ENGINE_COPYABLE(engine::Component);
};

// Counts the contact sparks made from its template.
class SparkMark : public engine::Component {
public:
    // Static, so the count covers all instances and carries over between contacts; it has to be
    // zeroed before the contact being measured.
    static inline int made = 0;
    void OnCreated() override { ++made; }
    ENGINE_COPYABLE(engine::Component);
};

// A game manager (kept from starting) with the dirt-road material, a spawner, and a slab of ground of each kind.
class TruckDrivingTest : public truck_test::TruckFixture {
protected:
    // Member initialisers run before this body, so the dirt material already exists when it is
    // handed to both the game manager and the dirt slab. The two hold the same material object.
    TruckDrivingTest() {
        GameObject* managers = NewObject("Managers");
        game = managers->Add<Jov::GameManager>();
        game->setEnabled(false);
        game->dirtRoadMaterial = dirt;
        spawner = managers->Add<Jov::SpawnManager>();
        managers->Add<Jov::JovSceneManager>()->currentSceneType = Jov::JovSceneType::GameScene;
        heard = NewObject("Heard")->Add<DrivingHeard>();
        road = Slab("Road", {0, -0.5f, 0}, nullptr);
        dirtRoad = Slab("DirtRoad", {100, -0.5f, 0}, dirt);
        // Static switches keep their value from one test to the next. Without this reset, a test
        // that ended early with drift mode on would change the grip in later ones.
        Jov::GameManager::driftMode = false;
        Jov::GameManager::burnedTires = false;
        // The dust needs a ParticleSystem, because DustOf looks one up on it and hands the pointer
        // to the tests.
        engine::BuiltIn::RegisterTemplate("Misc/OffroadParticle", [] {
            GameObject* dust = GameObject::Create("OffroadParticle");
            dust->Add<engine::ParticleSystem>();
            return dust;
        });
    }

    engine::BoxCollider* Slab(const std::string& name, Vector3 position,
                              std::shared_ptr<engine::PhysicsMaterial> material) {
        GameObject* slab = NewObject(name);
        slab->transform().setPosition(position);
        auto* box = slab->Add<engine::BoxCollider>();
        // With a height of 1 and the centre at y -0.5, the top face lies at y 0, where the trucks
        // are placed. The width of 40 puts the road at x -20 to 20 and the dirt road at x 80 to
        // 120, so a truck standing on one cannot touch the other.
        box->size = {40, 1, 40};
        box->material = std::move(material);
        return box;
    }

    // A truck with the game's wheels, standing on the road (x 0) or on the dirt road (x 100).
    Jov::VehicleController* Truck(float x, bool player) {
        auto* truck = MakeTruck("truck_a", {.gameWheelsAndChassis = true}, {x, 0, 0});
        // The pool's entry is what makes this the player's truck. A truck made with player false
        // is simulated all the same, which lets a test compare two trucks side by side.
        if (player) spawner->currentTruckPool->RCC = truck;
        return truck;
    }

    // The particles of the dust the player's truck has built.
    static engine::ParticleSystem* DustOf(Jov::VehicleController& truck) {
        // Gives null until the truck has built its dust, so a caller steps the world first and
        // asserts on the result.
        const auto& dust = PropertiesOf(truck).offroadParticle;
        return dust ? dust->Get<engine::ParticleSystem>() : nullptr;
    }

    std::shared_ptr<engine::PhysicsMaterial> dirt = engine::PhysicsMaterial::Create("DirtRoad");
    Jov::GameManager* game = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    DrivingHeard* heard = nullptr;
    engine::BoxCollider* road = nullptr;
    engine::BoxCollider* dirtRoad = nullptr;
    // Owns the clips, while trucks and audio sources get bare pointers. Each clip sits behind its
    // own unique_ptr, so growing the vector does not move the clips already in use.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

TEST_F(TruckDrivingTest, CruiseControlKeepsItsBandAboveTheTarget) {
    auto* car = Truck(0, true);
    Step();
    car->CruiseEnabled(true, 45);
    // With a target of 45 the band is not a single threshold: 45.3 coasts, 45.6 gives full gas
    // again, and 45.8 releases the gas and brakes at 0.1.
    const struct {
        float speed, gas, brake;
    } cases[] = {{45.2f, 1, 0}, {45.3f, 0, 0}, {45.6f, 1, 0}, {45.8f, 0, 0.1f}, {40, 1, 0}};
    for (const auto& c : cases) {
        // Both pedals are rewritten in each round, so the values checked come from this call and
        // not from the round before. A gas of 0.5 matches none of the expected results, so leaving
        // it untouched would fail.
        car->gasInput = 0.5f;
        car->brakeInput = 1;  // the pedal held: cruise control overrides it
        car->speed = c.speed;
        car->EngineStepEnded();
        EXPECT_FLOAT_EQ(car->gasInput, c.gas) << c.speed;
        EXPECT_FLOAT_EQ(car->brakeInput, c.brake) << c.speed;
    }
    car->CruiseEnabled(false, 45);
    car->brakeInput = 1;
    car->EngineStepEnded();
    EXPECT_FLOAT_EQ(car->brakeInput, 1) << "off, the pedals stay as they are";
}

TEST_F(TruckDrivingTest, TheEngineComesOnASecondLaterAndAStandingTruckAsksForTheStopPanelEveryThreeSeconds) {
    auto* car = Truck(0, true);
    Step();
    car->StartEngine();
    // The two waits bracket the delay of one second: the engine is still off at 0.9 s and on at
    // 1.1 s.
    StepSeconds(0.9);
    EXPECT_FALSE(car->engineRunning);
    StepSeconds(0.2);
    ASSERT_TRUE(car->engineRunning);
    // Clearing the list and zeroing the timer start the count from a known point. The 9.1 s that
    // follow hold three full periods, ending at 3, 6 and 9 s, with 0.1 s to spare for the step
    // length.
    heard->stopPanel.clear();
    car->timeStopCar = 0;

    StepSeconds(9.1);
    EXPECT_EQ(heard->stopPanel, (std::vector<bool>{true, true, true}));

    car->StopEngine();
    EXPECT_FALSE(car->engineRunning);
    EXPECT_EQ(log().Count("StartEngine "), 1) << "the stop keeps its old log line";
    // Longer than one period, so a request would show up here if the standing timer still ran with
    // the engine off.
    StepSeconds(3.1);
    EXPECT_EQ(heard->stopPanel.size(), 3u) << "nothing while the engine is off";
}

TEST_F(TruckDrivingTest, SteeringFollowsTheHandlingCurveAndItsSettingPerPhysicsStep) {
    auto* car = Truck(0, true);
    Step();
    Jov::TruckProperties& properties = PropertiesOf(*car);
    // Stock handling divided by the setting gives the base step, 0.1 / 0.5 = 0.2. The flat curve
    // adds its factor of 0.5 in the player's moving rows, but not when standing or for the
    // computer.
    properties.stockHandling = 0.1f;
    properties.curveHandlingSpeed = engine::Curve::Constant(0, 100, 0.5f);
    car->steerSettingsValue = 0.5f;
    // Here "from" is the smoothed steering before the call and "to" the wanted one. A step that
    // would overshoot stops at the target: 0.5 - 1.8 would be -1.3, yet the result is -1. The
    // computer's counter-steer falls short of its target: -0.6 + 0.2 x 2.6 = -0.08.
    const struct {
        const char* name;
        bool ai;
        float speed, from, to, result;
    } cases[] = {
        {"standing, held straight", false, 0, 0.3f, 0, 0.3f},
        {"standing", false, 0, 0, 1, 0.2f},                 // 0.1 / 0.5
        {"player", false, 20, 0, 1, 0.8f},                  // 0.5 x 0.1 / 0.5 x 8
        {"player counter-steering", false, 20, 0.5f, -1, -1},  // 0.5 x 0.1 / 0.5 x 18 = 1.8
        {"computer", true, 20, 0, 1, 0.34f},                // 0.1 / 0.5 x 1.7
        {"computer counter-steering", true, 20, -0.6f, 1, -0.08f},  // 0.1 / 0.5 x 2.6
    };
    // One direct call stands for one physics step. Each row writes all the inputs that vary, so
    // the order of the rows does not matter.
    for (const auto& c : cases) {
        car->AIController = c.ai;
        car->speed = c.speed;
        car->_steerInput = c.from;
        car->steerInput = c.to;
        car->SmoothSteering();
        EXPECT_NEAR(car->_steerInput, c.result, 1e-5f) << c.name;
    }
}

TEST_F(TruckDrivingTest, FourWheelsOnTheDirtRoadSlowTheTruckAndRaiseDustThatSettlesAfterward) {
    auto* car = Truck(100, true);
    StepSeconds(0.1);
    engine::ParticleSystem* dust = DustOf(*car);
    ASSERT_NE(dust, nullptr);
    EXPECT_FLOAT_EQ(car->offroadValue, 1);
    // Drag follows the share of wheels on dirt: 0.08 on asphalt, and 0.2 more with all four wheels
    // on the dirt road.
    EXPECT_NEAR(car->rigid->drag, 0.28f, 1e-6f);
    EXPECT_TRUE(dust->gameObject().activeSelf());
    EXPECT_TRUE(dust->emissionEnabled);

    // The dirt road turns to asphalt under the truck.
    dirtRoad->material = nullptr;
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(car->offroadValue, 0);
    EXPECT_FLOAT_EQ(car->rigid->drag, 0.08f);
    // Share and drag drop at once, but the dust winds down in two stages. It still emits after
    // 0.05 s, has stopped emitting by 0.55 s, and its object is switched off by 1.55 s.
    EXPECT_TRUE(dust->emissionEnabled);
    StepSeconds(0.5);
    EXPECT_FALSE(dust->emissionEnabled);
    EXPECT_TRUE(dust->gameObject().activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(dust->gameObject().activeSelf());
}

TEST_F(TruckDrivingTest, EachWheelCountsOnItsOwnTruckAndTakesItsShareAlongWhenItGoes) {
    auto* player = Truck(0, true);
    auto* other = Truck(100, false);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(other->offroadValue, 1);
    EXPECT_FLOAT_EQ(player->offroadValue, 0) << "another truck on the dirt road leaves the player's alone";
    EXPECT_FLOAT_EQ(player->rigid->drag, 0.08f);

    // Each wheel is worth a quarter of the value, so 1 becomes 0.75 and then 0.5. A wheel that is
    // disabled or destroyed must give its quarter back as it goes, otherwise the truck would stay
    // slowed by a wheel that no longer touches anything.
    other->FrontLeftWheelCollider->setEnabled(false);
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(other->offroadValue, 0.75f) << "a disabled wheel";
    engine::World::Destroy(&other->RearRightWheelCollider->gameObject());
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(other->offroadValue, 0.5f) << "a destroyed wheel";
    // Two wheels are still counted on dirt at this moment. The player's value staying at 0 shows
    // that the leftover share does not spill over to another truck.
    engine::World::Destroy(&other->gameObject());
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(player->offroadValue, 0) << "a truck destroyed on the dirt road leaves nothing behind";
}

TEST_F(TruckDrivingTest, ForwardGripIsFirmOnlyInsideTheSpeedBand) {
    auto* player = Truck(0, true);
    Step();
    // The truck refers to its wheels by another type, so the cast gives null if this one is not a
    // Jov::VehicleWheel, and the assertion stops the test before the pointer is used.
    auto* wheel = dynamic_cast<Jov::VehicleWheel*>(player->FrontLeftWheelCollider.get());
    ASSERT_NE(wheel, nullptr);
    // A value other than the firm 1, so that the table can tell which of the two was applied.
    wheel->defaultOrgForwardStiffnes = 0.6f;
    // Both ends of the band count as outside: 16 and 34 give the wheel's own 0.6, while 16.5 and
    // 33.9 give 1.
    const struct {
        float speed, stiffness;
    } cases[] = {{10, 0.6f}, {16, 0.6f}, {16.5f, 1}, {33.9f, 1}, {34, 0.6f}, {80, 0.6f}};
    for (const auto& c : cases) {
        player->speed = c.speed;
        wheel->GroundStep();
        EXPECT_FLOAT_EQ(wheel->wheelCollider->forwardFriction.stiffness, c.stiffness) << c.speed;
    }
}

TEST_F(TruckDrivingTest, DriftModeSwapsTheFrictionCurvesAndBackAgain) {
    auto* car = Truck(0, true);
    Step();
    auto* wheel = dynamic_cast<Jov::VehicleWheel*>(car->RearLeftWheelCollider.get());
    ASSERT_NE(wheel, nullptr);
    // Taken by value before the switch, so that later writes to the collider cannot change what
    // the restored curve is compared with.
    const engine::WheelFrictionCurve sidewaysBefore = wheel->wheelCollider->sidewaysFriction;
    // The 2 is neither of the results expected below, so each mode has to write the distance
    // itself: 1 while drifting, 0 otherwise. Leaving drift mode does not bring the earlier 2 back.
    wheel->wheelCollider->forceAppPointDistance = 2;

    Jov::GameManager::driftMode = true;
    wheel->SetProperBehaviourSettings();
    EXPECT_FLOAT_EQ(wheel->wheelCollider->forwardFriction.extremumSlip, 0.25f);
    EXPECT_FLOAT_EQ(wheel->wheelCollider->forwardFriction.asymptoteValue, 0.5f);
    EXPECT_FLOAT_EQ(wheel->wheelCollider->sidewaysFriction.extremumSlip, 0.4f);
    EXPECT_FLOAT_EQ(wheel->wheelCollider->sidewaysFriction.asymptoteValue, 0.75f);
    EXPECT_FLOAT_EQ(wheel->wheelCollider->forceAppPointDistance, 1);

    Jov::GameManager::driftMode = false;
    wheel->SetProperBehaviourSettings();
    EXPECT_FLOAT_EQ(wheel->wheelCollider->sidewaysFriction.extremumSlip, sidewaysBefore.extremumSlip);
    EXPECT_FLOAT_EQ(wheel->wheelCollider->forceAppPointDistance, 0);
}

TEST_F(TruckDrivingTest, CrashSoundsDependOnWhatWasHit) {
    auto* car = Truck(0, true);
    // The order in the list matters: a wall plays the first clip, traffic the second and a
    // pedestrian the third. Each lasts one second, which the wait at the end of a round outlasts.
    for (const char* clip : {"solid", "traffic", "people"})
        clips.push_back(std::make_unique<engine::AudioClip>(clip, 1.0f));
    for (const auto& clip : clips) car->crashClips.push_back(clip.get());
    GameObject* templates = NewObject("Templates");
    // The inactive parent keeps the spark template itself out of play, while a crash can still
    // make copies of it.
    templates->SetActive(false);
    GameObject* sparks = GameObject::Create("Sparks", templates);
    sparks->Add<SparkMark>();
    car->contactParticles = sparks;
    GameObject* walker = NewObject("Walker");
    auto* character = walker->Add<Jov::CharacterItem>();
    NewObject("Characters")->Add<Jov::CharacterManager>()->currentCharacter = character;
    Step();

    struct Case {
        const char* name;
        const char* tag;
        int layer;
        bool onFoot;
        const char* sound;  // none: no sound
        const char* clip;
        bool sparks;
    };
    // Layer 10 marks traffic and the tag "citizen" a pedestrian, who gets a sound but no sparks.
    // The last row repeats the wall contact unchanged except for the active walker, so being on
    // foot alone must silence it.
    const Case cases[] = {
        {"wall", "Untagged", 0, false, "Crash Sound AudioSource", "solid", true},
        {"traffic", "Untagged", 10, false, "Crash Sound AI AudioSource", "traffic", true},
        {"pedestrian", "citizen", 0, false, "Crash Sound AI AudioSource", "people", false},
        {"layer 20", "Untagged", 20, false, nullptr, nullptr, false},
        {"wall while on foot", "Untagged", 0, true, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // The current character being active is what counts as being on foot, so toggling the
        // walker switches between the two states.
        walker->SetActive(c.onFoot);
        GameObject* other = NewObject(c.name);
        other->setTag(c.tag);
        other->setLayer(c.layer);
        engine::Contact contact;
        contact.gameObject = other;
        contact.contacts = {{Vector3{0, 1, 2}, Vector3{0, 0, -1}}};
        contact.relativeVelocity = {0, 0, 10};
        SparkMark::made = 0;
        car->OnContactEnter(contact);

        GameObject* made = nullptr;
        // Searching with rfind from position 0 matches only names that begin with the text. A
        // sound already marked for destruction can still be among the children, so it is passed
        // over.
        for (const auto& child : car->gameObject().children())
            if (child->name().rfind("Crash Sound", 0) == 0 && !child->IsDestroyRequested()) made = child.get();
        if (c.sound) {
            ASSERT_NE(made, nullptr) << c.name;
            EXPECT_EQ(made->name(), c.sound) << c.name;
            auto* source = made->Get<engine::AudioSource>();
            EXPECT_EQ(source->clip()->name(), c.clip) << c.name;
            EXPECT_TRUE(source->playing()) << c.name;
            EXPECT_FLOAT_EQ(source->maxDistance(), 20) << c.name;
        } else {
            EXPECT_EQ(made, nullptr) << c.name;
        }
        EXPECT_EQ(SparkMark::made, c.sparks ? 1 : 0) << c.name;
        StepSeconds(1.1);  // the sound is gone once its clip has played
        for (const auto& child : car->gameObject().children())
            EXPECT_NE(child->name().rfind("Crash Sound", 0), 0u) << c.name;
    }
}

TEST_F(TruckDrivingTest, GearEndsAndBrakesLightTheLamps) {
    auto* car = Truck(0, true);
    Step();
    car->automaticGear = false;
    // The reverse and semi-automatic flags change within the call, but the direction follows after
    // the shifting delay. The wait is that delay plus 0.05 s, so the shift is finished when the
    // direction is read.
    car->GearDirectionChange(-1);
    EXPECT_TRUE(car->isReverseGear);
    EXPECT_TRUE(car->semiAutomaticGear);
    StepSeconds(car->gearShiftingDelay + 0.05);
    EXPECT_EQ(car->direction, -1);
    // The pedal lights the brake lamp and releasing the hand brake puts it out, while the shift to
    // gear 1 ends the reverse light.
    car->BrakeDown();
    car->ChangingGear(1);
    StepSeconds(car->gearShiftingDelay + 0.05);
    car->HandBrakeUp();
    // The lists hold every message since the listener was enabled, so a repeated or extra one
    // fails the test as much as a missing one.
    EXPECT_EQ(heard->reverseLights, (std::vector<ReverseLight>{ReverseLight::reverseLight, ReverseLight::offLight}));
    EXPECT_EQ(heard->brakeLights, (std::vector<BrakeLight>{BrakeLight::brakeLightOn, BrakeLight::off}));
}

TEST_F(TruckDrivingTest, EngineSoundStartsWithTheEngineAndFadesOutWithItsOffSound) {
    auto* car = Truck(0, true);
    GameObject* sounds = GameObject::Create("Sounds", &car->gameObject());
    auto* on = sounds->Add<engine::AudioSource>();
    auto* idle = sounds->Add<engine::AudioSource>();
    auto* off = sounds->Add<engine::AudioSource>();
    clips.push_back(std::make_unique<engine::AudioClip>("engine", 5.0f));
    // All three sources loop a clip of 5 s. The test lasts little more than 2 s, so a source that
    // falls silent was stopped by the truck and not by the end of its clip.
    for (auto* source : {on, idle, off}) {
        source->setClip(clips.back().get());
        source->setLoop(true);
    }
    car->engineSoundOn = on;
    car->engineSoundIdle = idle;
    car->engineSoundOff = off;
    // Written directly to skip StartEngine and its delay of one second.
    car->engineRunning = true;
    Step(3);
    EXPECT_TRUE(on->playing());
    EXPECT_TRUE(idle->playing());
    EXPECT_FALSE(off->playing());
    EXPECT_FLOAT_EQ(off->volume(), 0.7f);

    car->engineRunning = false;
    Step();
    EXPECT_TRUE(off->playing()) << "the engine-off sound plays once";
    // Counted here and again two seconds later. The count staying at 1 shows that the off sound is
    // not started anew on each frame while the engine stays off.
    EXPECT_EQ(log().Count("Play", engine::LogType::Info), 1);
    StepSeconds(2);
    EXPECT_FALSE(on->playing()) << "the running sounds stop once their pitch has fallen";
    EXPECT_FALSE(idle->playing());
    EXPECT_EQ(log().Count("Play", engine::LogType::Info), 1);
}

TEST_F(TruckDrivingTest, EffectsVolumeReachesTheEngineOnlyOnTheSettingsEvent) {
    auto* car = Truck(0, true);
    // Set before the first step, so that the truck takes these two as its authored volumes.
    car->minEngineSoundVolume = 0.1f;
    car->maxEngineSoundVolume = 0.8f;
    Step();
    car->UpdateDisplaySettings();  // no backend client: full effects volume
    EXPECT_FLOAT_EQ(car->maxEngineSoundVolume, 0.8f);
    // Stands in the way on purpose: at full effects volume, scaling the current value would leave
    // 0.3, while starting from the authored one gives 0.8.
    car->maxEngineSoundVolume = 0.3f;
    Jov::Events::UIGamePlay::UpdateDisplaySettings.Call();
    EXPECT_FLOAT_EQ(car->maxEngineSoundVolume, 0.8f) << "from the volumes as authored";
    EXPECT_FLOAT_EQ(car->minEngineSoundVolume, 0.1f);
}

}  // namespace

namespace {

// A chassis with a body panel (a collider, a renderer and a mirror below it), a trailer hitch and a lamp
// without a collider, and the kit's joint template.
class TruckChassisTest : public truck_test::TruckFixture {
protected:
    Jov::VehicleController* Build(bool withJointTemplate) {
        GameObject* templates = NewObject("Templates");
        // Under an inactive parent the template's body and joint take no part in the simulation;
        // the chassis gets a copy.
        templates->SetActive(false);
        GameObject* joint = GameObject::Create("ChassisJoint", templates);
        joint->Add<engine::Rigidbody>();
        joint->Add<engine::ConfigurableJoint>();
        auto settings = std::make_shared<platform::vehicle::VehicleSettings>();
        if (withJointTemplate) settings->chassisJoint = joint;

        truck_test::TruckOptions options;
        options.gameWheelsAndChassis = true;
        // The collider copies are already there when Build returns, before any step, so the
        // chassis sets itself up inside MakeTruck. Its settings, panel and hitch therefore have to
        // be added through configure; added to the returned truck they would come too late.
        options.configure = [settings](Jov::VehicleController& car) {
            GameObject& chassis = *car.chassis;
            chassis.Get<Jov::VehicleChassis>()->settings = settings;
            GameObject* panel = GameObject::Create("Panel", &chassis);
            panel->transform().setLocalPosition({0, 2, 1});
            panel->Add<engine::BoxCollider>();
            panel->Add<engine::AudioSource>();
            GameObject::Create("Mirror", panel);
            GameObject* hitch = GameObject::Create("Hitch", &chassis);
            hitch->Add<engine::SphereCollider>();
            hitch->Add<Jov::GizmosJoint>();
            GameObject::Create("Lamp", &chassis);
            car.gameObject().Get<engine::Rigidbody>()->centreOfMass = {0, 0.5f, 0};
        };
        return MakeTruck("truck_a", options);
    }
};

TEST_F(TruckChassisTest, SetUpLeavesBareColliderCopiesOnTheBodyAndHangsTheChassisOnItsJoint) {
    auto* car = Build(true);
    GameObject& chassis = *car->chassis;
    GameObject* colliders = car->gameObject().ChildNamed("Colliders");
    ASSERT_NE(colliders, nullptr);
    ASSERT_EQ(colliders->ChildCount(), 2u) << "the lamp has no collider";
    GameObject* panel = colliders->ChildNamed("Panel");
    ASSERT_NE(panel, nullptr);
    // The truck stands at the origin, so the panel's local offset on the chassis is also the world
    // position its copy must keep.
    EXPECT_EQ(panel->transform().position(), (Vector3{0, 2, 1}));
    EXPECT_EQ(panel->ChildCount(), 0u);
    // A step gives components removed during set-up time to go before the copies are inspected.
    // The casts below accept derived types, so box and sphere colliders pass, while the panel's
    // audio source would fail the check.
    Step();
    for (GameObject* copy : {panel, colliders->ChildNamed("Hitch")})
        for (const auto& component : copy->components())
            EXPECT_TRUE(dynamic_cast<engine::Transform*>(component.get()) ||
                        dynamic_cast<engine::Collider*>(component.get()) ||
                        dynamic_cast<Jov::GizmosJoint*>(component.get()))
                << copy->name();
    EXPECT_EQ(colliders->ChildNamed("Hitch")->tag(), "TrailerJoint");

    // After set-up the joint's copy sits between the two: the truck holds the joint, and the joint
    // holds the chassis.
    GameObject* joint = chassis.parent();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->name(), "ChassisJoint");
    EXPECT_EQ(joint->parent(), &car->gameObject());
    auto* configurable = joint->Get<engine::ConfigurableJoint>();
    EXPECT_EQ(configurable->connectedBody.get(), car->rigid.get());
    EXPECT_FALSE(configurable->autoConfigureConnectedAnchor);
    // Build put the truck's centre of mass at y 0.5; the joint's body carries its own one unit
    // higher, at 1.5.
    EXPECT_EQ(joint->Get<engine::Rigidbody>()->centreOfMass, (Vector3{0, 1.5f, 0}));
    EXPECT_TRUE(chassis.FindAllBelow<engine::Collider>(true).empty()) << "the originals are gone";
    EXPECT_NE(chassis.ChildNamed("Mirror"), nullptr) << "what hung below a collider stays on the chassis";
    EXPECT_NE(chassis.ChildNamed("Panel")->Get<engine::AudioSource>(), nullptr);
}

TEST_F(TruckChassisTest, WithoutAJointTemplateTheChassisStaysWholeAndLeansOnItsOwn) {
    auto* car = Build(false);
    Step();
    EXPECT_EQ(car->gameObject().ChildNamed("Colliders"), nullptr);
    EXPECT_EQ(car->chassis->parent(), &car->gameObject());
    EXPECT_NE(car->chassis->ChildNamed("Panel")->Get<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(log().Contains("no chassis joint template"));

    auto* lean = car->chassis->Get<Jov::VehicleChassis>();
    EXPECT_FLOAT_EQ(lean->headVerticalLean, 1);
    // Spin about x alone builds up vertical lean, but without any turn about y the lean is stored
    // and not yet applied to the chassis rotation.
    car->rigid->setAngularVelocity({5, 0, 0});
    lean->OnPhysicsStep();
    EXPECT_GT(lean->verticalLean, 0);
    EXPECT_EQ(car->chassis->transform().localRotation(), engine::Quaternion::identity())
        << "no turn, no side lean: the chassis is left as it is";
    car->rigid->setAngularVelocity({5, 2, 0});
    // Enough steps for both leans to run into their limit, where they must stop exactly. Vertical
    // lean then shows as rotation about x and horizontal lean as rotation about z.
    for (int i = 0; i < 200; ++i) lean->OnPhysicsStep();
    EXPECT_FLOAT_EQ(lean->verticalLean, Jov::VehicleChassis::kMaxLean);
    EXPECT_FLOAT_EQ(lean->horizontalLean, Jov::VehicleChassis::kMaxLean);
    EXPECT_NEAR(car->chassis->transform().localEulerAngles().x, Jov::VehicleChassis::kMaxLean, 1e-3f);
    EXPECT_NEAR(car->chassis->transform().localEulerAngles().z, Jov::VehicleChassis::kMaxLean, 1e-3f);
}

}  // namespace

namespace {

// The current truck of a spawner, for the effects that follow it.
class TruckEffectsTest : public truck_test::TruckFixture {
protected:
    TruckEffectsTest() {
        spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
        // Placed away from the origin, so that the label at x 0 has a clear direction to the truck
        // and a puff's world position differs from its position on the chassis.
        car = MakeTruck("truck_a", {}, {10, 0, 0});
        spawner->currentTruckPool->RCC = car;
        engine::BuiltIn::RegisterTemplate("Test/ExhaustPuff", [] { return GameObject::Create("Puff"); });
    }

    Jov::ExhaustParticleSpawner* Exhaust() {
        GameObject* pipe = NewObject("Pipe");
        // The puff must appear at this world position even though it becomes a child of the
        // chassis, whose truck stands at x 10.
        pipe->transform().setPosition({9, 1, -3});
        auto* exhaust = pipe->Add<Jov::ExhaustParticleSpawner>();
        exhaust->exhaustParticle = engine::BuiltIn::Load("Test/ExhaustPuff");
        return exhaust;
    }

    Jov::SpawnManager* spawner = nullptr;
    Jov::VehicleController* car = nullptr;
};

TEST_F(TruckEffectsTest, AnExhaustPuffRidesOnTheCurrentTrucksChassis) {
    Step();
    Exhaust()->SpawnParticle();
    GameObject* puff = car->chassis->ChildNamed("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().position(), (Vector3{9, 1, -3}));
}

TEST_F(TruckEffectsTest, TheParkLabelStandsUprightAndReadsTowardTheTruck) {
    GameObject* camera = NewObject("Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->Add<engine::Camera>();
    GameObject* label = NewObject("Label");
    // The label hangs 3 units above the truck's origin, so aiming straight at it would tip the
    // text. The x and z angles of 0 show that only the heading is turned.
    label->transform().setPosition({0, 3, 0});
    auto* park = label->Add<Jov::ParkHereRotation>();
    park->parkText = label->Add<engine::TextMesh>();
    Step(2);
    const Vector3 angles = label->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
    // The truck lies along +x from the label, which then faces away from it: its back reads toward the truck.
    EXPECT_NEAR(angles.y, 270, 1e-3f);
}

}  // namespace

namespace {

class TruckCabTest : public truck_test::TruckFixture {};

TEST_F(TruckCabTest, NeedlesFollowSpeedAndRevsAndLowQualityTrucksNeverDeform) {
    // Set before the quality manager and the truck are made, so that both start up on a device of
    // the lowest class.
    engine::App::Test::SetDeviceGeneration(engine::App::DeviceGeneration::Lowest);
    NewObject("Quality")->Add<Jov::QualityManager>();
    truck_test::TruckOptions options;
    // The needles are hung in before the truck starts, and the controller must have picked both up
    // by the end of the first step.
    options.configure = [](Jov::VehicleController& car) {
        Jov::TruckProperties& properties = *car.Get<Jov::TruckProperties>();
        properties.speedArrow = GameObject::Create("SpeedNeedle", &car.gameObject());
        properties.rpmArrow = GameObject::Create("RevNeedle", &car.gameObject());
        properties.rpmArrowMultiplier = 10;
    };
    auto* car = MakeTruck("truck_a", options);
    Step();
    EXPECT_FALSE(car->useDamage);
    ASSERT_TRUE(car->speedArrow);
    ASSERT_TRUE(car->rpmArrow);

    car->rigid->kinematic = true;
    car->speed = 50;
    car->engineRPM = 4500;  // the rev needle aims at (4500 - 3500) / 10 = 100 degrees, 100 degrees a second
    car->OnFrame();
    EXPECT_NEAR(car->speedArrow->localEulerAngles().x, 58, 1e-3f);  // 50 x 145 / 125
    // One frame covers just a sixtieth of a second's turn, 100 / 60 or about 1.67 degrees, out of
    // the 100 degrees the needle aims at. The angle is measured from its unturned rest position.
    EXPECT_NEAR(engine::Quaternion::Angle(car->rpmArrow->localRotation(), engine::Quaternion::identity()),
                100.0f / 60, 1e-2f);
}

}  // namespace

namespace {

class TruckEngineTest : public truck_test::TruckFixture {};

TEST_F(TruckEngineTest, AComputerDrivenTruckStartsItsEngineWhenMadeAndARepairClearsTheDamage) {
    truck_test::TruckOptions options;
    // Set through configure, so the truck is already computer-driven when it starts up. The test
    // never calls StartEngine itself; the engine has to come on unasked, and 1.1 s covers the
    // delay.
    options.configure = [](Jov::VehicleController& car) { car.AIController = true; };
    auto* car = MakeTruck("truck_a", options);
    EXPECT_FALSE(car->engineRunning);
    StepSeconds(1.1);
    EXPECT_TRUE(car->engineRunning);

    car->damage = 3;
    // The call raises a flag, and the physics step that follows clears the damage and lowers the
    // flag again, so both are read after a short wait.
    car->CarRepair();
    EXPECT_TRUE(car->repairNow);
    StepSeconds(0.05);  // the next physics step
    EXPECT_EQ(car->damage, 0);
    EXPECT_FALSE(car->repairNow);
}

}  // namespace
