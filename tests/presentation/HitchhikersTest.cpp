/*
 * Drives hitchhikers through their whole ride: walking to a truck, climbing in, sitting, being
 * dropped off and being killed by a hit. The first fixture builds a minimal truck with named door,
 * seat and head points, then a person whose controller finds those points, so the truck has to be
 * spawned before the person. Tests then change the state through the UI or ChangeState and step
 * the engine until the animator's clip events and timed moves have carried it on. The second
 * fixture adds the roadside areas that draw a person from a shared list, and the pop-up whose
 * button raises the event that hands over the person's id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/HitchHikerArea.h"
#include "gameplay/HitchHikingPerson.h"
#include "gameplay/HitchhikerController.h"
#include "gameplay/HitchhikerPanel.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/EngineTest.h"
#include "truck/CarCollision.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Vector3;
using Jov::HitchhikerController;
using State = HitchhikerController::CharacterState;

// The clips the hitchhiker's animator plays, each on its trigger; the enter clip opens the door and then hands
// over to the seated state, as the real clip's events do.
std::unique_ptr<engine::AnimatorController> PassengerClips() {
    auto controller = std::make_unique<engine::AnimatorController>("Passenger");
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 0, 0, false}};
    engine::AnimatorLayer base;
    base.name = "Base";
    // Each clip lasts 1 s. The idle and seated ones loop, while entering and leaving play once.
    // The door event at 0.3 has to come before the hand-over at 0.9, since a test expects the door
    // open once the state is sitCar.
    base.states = {{"Idle", 1, true, {}},
                   {"EnterCar", 1, false, {{0.3f, "OpenDoor"}, {0.9f, "EnterCarToSitState"}}},
                   {"SitCar", 1, true, {}},
                   {"Sitting", 1, true, {}},
                   {"ExitCar", 1, false, {}}};
    // State, trigger and transition share one name, so a clip added here also needs its state in
    // the list above.
    for (const char* clip : {"Idle", "EnterCar", "SitCar", "Sitting", "ExitCar"}) {
        controller->parameters.push_back({clip, AnimatorParameterType::Trigger, 0, 0, false});
        base.transitions.push_back({"", clip, {{clip, AnimatorConditionMode::If, 0}}, 0});
    }
    controller->layers.push_back(base);
    return controller;
}

class HitchhikersTest : public testing_support::EngineTest {
protected:
    HitchhikersTest() : clips(PassengerClips()) {
        GameObject* root = NewObject("GameManager");
        gameplay = root->Add<Jov::GameplayManager>();
        spawner = root->Add<Jov::SpawnManager>();
        ui = NewObject("Canvas")->Add<Jov::UIManagerGamePlay>();
        ui->hitchHikerPanel = NewObject("HitchHikerPanel")->Add<engine::PanelGroup>();
        ui->dropOffHitchhikerButton = NewObject("DropOffHitchhiker")->Add<engine::Button>();
        // The button starts hidden so that a test can see the pick-up bring it out.
        ui->dropOffHitchhikerButton->gameObject().SetActive(false);
    }

    // The player's truck at the origin: its passenger door point 2 units to the right, the seat inside.
    void SpawnTruck(const std::string& name = "truck_test") {
        truck = NewObject(name);
        auto* body = truck->Add<engine::Rigidbody>();
        // A kinematic body lets the tests move the truck by setting its position, without physics
        // pushing it elsewhere.
        body->kinematic = true;
        body->useGravity = false;
        auto* properties = truck->Add<Jov::TruckProperties>();
        const auto child = [&](const char* childName, Vector3 at) {
            GameObject* object = GameObject::Create(childName, truck);
            object->transform().setLocalPosition(at);
            return &object->transform();
        };
        properties->rightDoorMainParent = &child("RightDoor", {1, 1, 0})->gameObject();
        door = properties->rightDoorMainParent.get();
        properties->barBullPoint = child("BullBar", {0, 0.5f, 3});
        Jov::RightCarDoorProperties& poses = properties->rightCarDoorProperties;
        poses.RightCarDoorTransform = child("DoorPoint", {2, 0, 0});
        poses.RightSitPosition = child("Seat", {0.5f, 1, 0});
        poses.RightDoorOpenTransform = child("DoorOpen", {1, 1, 0});
        // This pose is what the door is compared with later: a yaw of 70 degrees means that the
        // open animation has played.
        poses.RightDoorOpenTransform->setEulerAngles({0, 70, 0});
        poses.headPosition = child("Head", {0.4f, 1.8f, 0.1f});
        vehicle = truck->Add<Jov::VehicleController>();
        record = std::make_shared<Jov::TruckPool>("truck_test", vehicle, properties);
        // The manager gets the truck before the event goes out, so a listener that looks there
        // during the call finds the new truck.
        spawner->currentTruckPool = record;
        // The event passes the record by reference; the fixture's shared pointer keeps it alive
        // after the call.
        Jov::Events::Spawn::GameTruckSpawned.Call(*record);
    }

    // A hitchhiker standing `away` units from the door point, on the door's line, with its ragdoll bones.
    HitchhikerController* Hitchhiker(float away) {
        GameObject* person = NewObject("Hitchhiker");
        // The door point is at x = 2, so adding it makes `away` the distance to the door and not
        // to the truck's centre: 5 gives x = 7.
        person->transform().setPosition({2 + away, 0, 0});
        // The controller is handed over as a raw pointer and stays owned by the fixture.
        person->Add<engine::Animator>()->setController(clips.get());
        auto* body = person->Add<engine::Rigidbody>();
        body->useGravity = false;
        person->Add<engine::CapsuleCollider>();
        // The solid capsule and this trigger sphere have separate jobs: the tests follow the
        // capsule being switched off on entry and on again after the drop-off.
        person->Add<engine::SphereCollider>()->trigger = true;
        auto* controller = person->Add<HitchhikerController>();
        controller->speed = 20;  // the scene's walkers are slow; a fast one keeps the test short
        controller->_rig = person->Add<engine::Rig>();
        // The rig starts without influence, so the weight of 1 after the climb must come from the
        // controller.
        controller->_rig->setWeight(0);
        GameObject* pelvis = GameObject::Create("Pelvis", person);
        pelvis->Add<engine::Rigidbody>()->useGravity = false;
        pelvis->Add<engine::BoxCollider>();
        controller->pelvis = &pelvis->transform();
        controller->headTarget = &GameObject::Create("HeadTarget", person)->transform();
        // The step lets the controller start and look up the truck's points. Callers spawn the
        // truck first, because Distance() dereferences the target found here.
        Step();
        return controller;
    }

    static float Distance(const HitchhikerController& h) {
        return Vector3::Distance(h.transform().position(), h.enterCarTarget->position());
    }
    // Seats a hitchhiker through the whole walk and climb.
    HitchhikerController* Seated() {
        SpawnTruck();
        HitchhikerController* h = Hitchhiker(5);
        ui->PickUpHitchHiker(h);
        // This is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value. A failed climb therefore still returns the hitchhiker, and the calling
        // test goes on.
        EXPECT_TRUE(StepUntil([&] { return h->_currentState == State::inCar; }, 600));
        return h;
    }
    static void Hit(HitchhikerController& h, int layer) {
        // The contact is made by hand and passed straight to the handler, so a hit needs no real
        // collision; the layer and the vehicle's speed are what vary.
        GameObject* other = engine::GameObject::Create("Other");
        other->setLayer(layer);
        engine::Contact contact;
        contact.gameObject = other;
        h.OnContactEnter(contact);
    }

    std::unique_ptr<engine::AnimatorController> clips;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
    GameObject* truck = nullptr;
    GameObject* door = nullptr;
    Jov::VehicleController* vehicle = nullptr;
    std::shared_ptr<Jov::TruckPool> record;
};

TEST_F(HitchhikersTest, APickedUpHitchhikerRunsWalksAndClimbsInThroughTheDoor) {
    SpawnTruck();
    HitchhikerController* h = Hitchhiker(25);
    ASSERT_TRUE(h->enterCarTarget);
    EXPECT_EQ(h->headTarget->localPosition(), Vector3(0.4f, 1.8f, 0.1f)) << "the rig's head target copies the truck's";
    EXPECT_EQ(h->_currentState, State::idle);
    EXPECT_FALSE(h->canMove);

    // The request is for a walk, but the distance decides the pace: 25 units turn it into a run,
    // and at 5 units it falls back to a walk. The switch lies somewhere between these two.
    h->ChangeState(State::walk);
    Step();
    EXPECT_EQ(h->_currentState, State::run) << "at 25 units";
    h->transform().setPosition({7, 0, 0});
    Step();
    EXPECT_EQ(h->_currentState, State::walk) << "at 5 units";

    ASSERT_TRUE(StepUntil([&] { return h->_currentState == State::enterCar; }, 120));
    EXPECT_LE(Distance(*h), 0.5f);
    EXPECT_EQ(h->transform().parent(), record->TruckProperties->barBullPoint.get()) << "it rides on the bull-bar mount";
    EXPECT_FALSE(h->gameObject().Get<engine::CapsuleCollider>()->enabled());
    h->ChangeState(State::walk);
    EXPECT_EQ(h->_currentState, State::enterCar) << "a pick-up request while entering is ignored";

    ASSERT_TRUE(StepUntil([&] { return h->_currentState == State::sitCar; }, 120));
    // sitCar is reached through the clip's event at 0.9, and the door event at 0.3 precedes it, so
    // the door must have its 70 degrees by now.
    EXPECT_NEAR(door->transform().eulerAngles().y, 70, 0.5f) << "the clip opened the door first";
    h->ChangeState(State::idle);
    EXPECT_EQ(h->_currentState, State::sitCar) << "nor is an idle request while sitting";
    // The waits of 1.9 s and 0.2 s bracket the 2 s between sitting down and being seated.
    StepSeconds(1.9);
    EXPECT_EQ(h->_currentState, State::sitCar) << "the seat move takes 1 s, then 1 s of real time";
    StepSeconds(0.2);
    EXPECT_EQ(h->_currentState, State::inCar);
    EXPECT_EQ(h->transform().localPosition(), record->TruckProperties->rightCarDoorProperties.RightSitPosition->localPosition());
    // The rig's weight is raised over time after the seat is reached, so it is read only after a
    // further 0.6 s.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(h->_rig->weight(), 1);
}

TEST_F(HitchhikersTest, ATruckDrivingOffLeavesItIdleAndOneJumpingAwaySendsItHome) {
    SpawnTruck();
    HitchhikerController* h = Hitchhiker(5);
    const Vector3 home = h->transform().position();
    h->ChangeState(State::walk);
    StepSeconds(0.1);
    // The door point moves to x = -33. The hitchhiker started at 7 and has walked towards it, so
    // the gap is just under 40 units: enough to give up, not enough to be sent home.
    truck->transform().setPosition({-35, 0, 0});
    Step();
    EXPECT_EQ(h->_currentState, State::idle);
    EXPECT_FALSE(h->canMove);
    const Vector3 stood = h->transform().position();
    StepSeconds(0.5);
    EXPECT_EQ(h->transform().position(), stood) << "it stays where it stands";

    truck->transform().setPosition({0, 0, 0});
    h->ChangeState(State::walk);
    // A few more steps take it away from its spawn point, so that being back at `home` afterwards
    // proves a reset.
    StepSeconds(0.05);
    // Now the door point is at -98, about 100 units away, and the hitchhiker is put back instead
    // of being left standing.
    truck->transform().setPosition({-100, 0, 0});
    Step();
    EXPECT_EQ(h->_currentState, State::idle);
    EXPECT_EQ(h->transform().position(), home) << "reset to its spawn point";
}

TEST_F(HitchhikersTest, TheSpecialTrucksSeatThePassengerAtOnce) {
    // The name goes to the truck object alone, while the record keeps the id truck_test, so the
    // quick seating is chosen by the object's name.
    SpawnTruck("car_formula_f1_red");
    HitchhikerController* h = Hitchhiker(5);
    h->ChangeState(State::walk);
    ASSERT_TRUE(StepUntil([&] { return h->_currentState == State::inCar; }, 120));
    EXPECT_EQ(h->transform().localPosition(), record->TruckProperties->rightCarDoorProperties.RightSitPosition->localPosition());
    EXPECT_EQ(door->transform().eulerAngles().y, 0) << "no door animation";
}

TEST_F(HitchhikersTest, ADroppedOffPassengerStandsIdleUnparentedAndIsNoLongerOffered) {
    HitchhikerController* h = Seated();
    ASSERT_EQ(gameplay->currentHitchHiker.get(), h);
    ui->dropOffHitchhikerButton->gameObject().SetActive(true);
    ui->DropOffHitchHiker();
    EXPECT_EQ(h->_currentState, State::exitCar);
    StepSeconds(2.2);
    EXPECT_EQ(h->transform().parent(), nullptr);
    EXPECT_EQ(h->_currentState, State::idle);
    EXPECT_FALSE(h->isActive);
    // The capsule is checked half a second after the idle state, since it need not be back at the
    // moment the hitchhiker is released.
    StepSeconds(0.5);
    EXPECT_TRUE(h->gameObject().Get<engine::CapsuleCollider>()->enabled());

    GameObject* carCollider = NewObject("CarCollider");
    // The trigger is entered by a car again, yet the pop-up stays closed because the finished ride
    // has cleared isActive.
    h->OnTriggerEnter(*carCollider->Add<engine::BoxCollider>());
    EXPECT_FALSE(h->isPickUpPanelActive) << "a hitchhiker rides once";
}

// One hit: the state the person is in, the truck's speed and the layer of the object that strikes,
// with the expected outcome.
struct HitCase {
    const char* name;
    State state;
    float truckSpeed;
    int layer;
    bool dies;
};

TEST_F(HitchhikersTest, HitsKillByLayerAndSpeedAndNeverInsideTheCab) {
    // The rows place the limits between two speeds: 9 spares and 15 kills someone idle, while
    // climbing out raises this to between 15 and 25. Layer 10 kills even at speed 0. Sitting down
    // or being seated protects, and layer 5 does nothing even at 50.
    const HitCase cases[] = {
        {"a truck at 15", State::idle, 15, 3, true},
        {"a truck at 9", State::idle, 9, 3, false},
        {"a truck at 15 while climbing out", State::exitCar, 15, 3, false},
        {"a truck at 25 while climbing out", State::exitCar, 25, 3, true},
        {"a blast", State::walk, 0, 10, true},
        {"a blast while seated", State::inCar, 0, 10, false},
        {"a truck at 50 while sitting down", State::sitCar, 50, 3, false},
        {"another layer", State::idle, 50, 5, false},
    };
    SpawnTruck();
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        HitchhikerController* h = Hitchhiker(40);
        // The state is written directly, because ChangeState would refuse some changes and start
        // the animations and moves that belong to others.
        h->_currentState = c.state;
        vehicle->speed = c.truckSpeed;
        Hit(*h, c.layer);
        EXPECT_EQ(h->_currentState == State::dead, c.dies);
        EXPECT_EQ(h->gameObject().Get<engine::Animator>()->enabled(), !c.dies);
        // Each case gets a new person; the step lets the destruction take effect before the next
        // one is made.
        engine::World::Destroy(&h->gameObject());
        Step();
    }
}

TEST_F(HitchhikersTest, TheCurrentHitchhikerKilledClearsTheRideAndIsGoneAboutSixSecondsLater) {
    SpawnTruck();
    HitchhikerController* h = Hitchhiker(5);
    ui->PickUpHitchHiker(h);
    ASSERT_TRUE(ui->dropOffHitchhikerButton->gameObject().activeSelf());
    GameObject* area = NewObject("HitchhikerArea");
    h->hitchhikerAreaObject = area;
    // The pick-up has set it walking. Idle is put back by hand because that is the state in which
    // a truck at 15 is known to kill.
    h->_currentState = State::idle;
    vehicle->speed = 15;
    Hit(*h, 3);
    EXPECT_FALSE(gameplay->currentHitchHiker);
    EXPECT_FALSE(ui->dropOffHitchhikerButton->gameObject().activeSelf());
    // Both objects are destroyed while the test runs, so it watches them through references that
    // turn false; `h` must not be used after that.
    const engine::Ref<GameObject> body(&h->gameObject());
    const engine::Ref<GameObject> areaLeft(area);
    StepSeconds(0.1);
    EXPECT_FALSE(areaLeft) << "its pick-up area goes with it";
    EXPECT_FALSE(body->Get<engine::Rigidbody>()) << "the root body gives way to the ragdoll";
    // Child 0 is the pelvis, the first child the fixture creates; its body must no longer be
    // kinematic if the ragdoll is to fall.
    EXPECT_FALSE(body->transform().Child(0)->gameObject().Get<engine::Rigidbody>()->kinematic);
    StepSeconds(5);
    EXPECT_TRUE(body);
    // 2 s, then 200 clamp waits of 0.02 s, each at least a frame.
    EXPECT_TRUE(StepUntil([&] { return !body; }, 4 * 60));
}

// ---- roadside persons and the pick-up pop-up ----

class RoadsideTest : public HitchhikersTest {
protected:
    RoadsideTest() {
        environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
        hub = NewObject("Truck")->Add<Jov::CarCollision>();
        panel = NewObject("HitchhikerPanel")->Add<Jov::HitchhikerPanel>();
        panel->passengerPickup = NewObject("PassengerPickup")->Add<engine::PanelGroup>();
        panel->passengerFull = NewObject("PassengerFull")->Add<engine::PanelGroup>();
        panel->pickUpBtn = NewObject("PickUp")->Add<engine::Button>();
        panel->passengerPickup->setOpacity(0);
        panel->passengerFull->setOpacity(0);
        // The panel was enabled while its fields were still empty. Switching it off and on runs
        // its enabling code again, now with the groups and the button in place.
        panel->setEnabled(false);
        panel->setEnabled(true);
        Jov::Events::GamePlay::HitchhikingEnter += {this, &RoadsideTest::Seated};
    }
    // The same object and method pair has to be removed, or the event would go on calling a
    // fixture that no longer exists.
    ~RoadsideTest() override { Jov::Events::GamePlay::HitchhikingEnter -= {this, &RoadsideTest::Seated}; }
    // This hides the base fixture's Seated(), which the roadside tests do not use; it records the
    // ids the event carries.
    void Seated(int personId) { seated.push_back(personId); }

    void Persons(int count) {
        for (int id = 1; id <= count; ++id) {
            const std::string path = "Test/Standing/" + std::to_string(id);
            // The id is captured by value, because the template may be built long after the loop
            // variable has gone. Ids start at 1, which leaves 0 to mean nobody.
            engine::BuiltIn::RegisterTemplate(path, [id] {
                GameObject* person = GameObject::Create("Person" + std::to_string(id));
                person->Add<Jov::HitchHikingPerson>()->personID = id;
                return person;
            });
            environment->hitchHikingStandingPersons.push_back(engine::BuiltIn::Load<engine::Template>(path));
        }
    }
    Jov::HitchHikerArea* Area() {
        GameObject* object = NewObject("HitchhikerArea");
        // The object is off while it is put together, so the area starts with its tag and collider
        // in place. It draws its person on activation: callers read the id without a step, and the
        // list must be filled beforehand.
        object->SetActive(false);
        object->setTag("hitchhiking");
        object->Add<engine::BoxCollider>()->trigger = true;
        auto* area = object->Add<Jov::HitchHikerArea>();
        object->SetActive(true);
        return area;
    }

    Jov::EnvironmentManagerGame* environment = nullptr;
    Jov::CarCollision* hub = nullptr;
    Jov::HitchhikerPanel* panel = nullptr;
    std::vector<int> seated;
};

TEST_F(RoadsideTest, AreasDrawFromTheWholeListAndAnEmptyListPlacesNobody) {
    Jov::HitchHikerArea* none = Area();
    EXPECT_EQ(none->id, 0);
    EXPECT_EQ(none->transform().ChildCount(), 0u);

    Persons(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Area()->id, 1);

    environment->hitchHikingStandingPersons.clear();
    Persons(3);
    std::set<int> drawn;
    // With a fair draw, the chance that 60 areas miss one of three persons is about 3 * (2/3)^60,
    // less than one in ten billion, so a missing id points to the range of the draw.
    for (int i = 0; i < 60; ++i) {
        Jov::HitchHikerArea* area = Area();
        ASSERT_EQ(area->transform().ChildCount(), 1u);
        EXPECT_EQ(area->transform().Child(0)->gameObject().name(), "Person" + std::to_string(area->id));
        drawn.insert(area->id);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3})) << "the last person of the list appears too";
}

TEST_F(RoadsideTest, PickingUpSeatsTheAreasPersonAndAGoneAreaOnlyHidesThePopup) {
    Persons(1);
    Jov::HitchHikerArea* area = Area();
    const engine::Ref<GameObject> areaObject(&area->gameObject());
    // The last trigger touched is set by hand, which stands in for driving the truck into the
    // area.
    hub->tmpCol = areaObject->Get<engine::BoxCollider>();
    panel->PopupShow(false);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->passengerPickup->opacity(), 1);
    panel->pickUpBtn->Click();
    StepSeconds(0.3);
    EXPECT_EQ(seated, std::vector<int>{1});
    EXPECT_FALSE(areaObject) << "the area is picked up";
    EXPECT_FLOAT_EQ(panel->passengerPickup->opacity(), 0);

    panel->PopupShow(true);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->passengerFull->opacity(), 1) << "a full cab is told so";
    EXPECT_FLOAT_EQ(panel->passengerPickup->opacity(), 0);
    // tmpCol still refers to the collider of the destroyed area. The click has no person to take,
    // so `seated` keeps its single entry and the pop-up just fades.
    panel->pickUpBtn->Click();
    StepSeconds(0.3);
    EXPECT_EQ(seated, std::vector<int>{1}) << "the last trigger is gone: nothing is raised";
    EXPECT_FLOAT_EQ(panel->passengerFull->opacity(), 0);
}

}  // namespace
