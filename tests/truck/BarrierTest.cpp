/*
 * Checks who opens and closes each kind of barrier, where each kind moves, and how a truck's
 * distance closes a watched one. The fixture places the walker and the truck by setting their
 * positions, then steps frames so that triggers, distance checks and movements can run. A recorder
 * turns the raised events into short words, and tests clear it just before the action they judge,
 * so that start-up and earlier actions do not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TruckFixture.h"
#include "truck/CargoLoadBarrier.h"
#include "truck/CargoLoadBarrierController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using DoorType = Jov::CargoLoadBarrierController::DoorType;

// The door requests and police-station calls the barriers raise, in order.
class BarrierCalls : public engine::Component {
public:
    // The transform and the door type are left out, so an entry does not tell which barrier raised
    // it.
    std::vector<std::string> lines;
    void OnEnabled() override {
        namespace E = Jov::Events::GamePlay;
        hooks_.AddLinked(this, E::cargoLoadDoorOC, [this](engine::Transform*, bool open, DoorType) {
            lines.push_back(open ? "open" : "close");
        });
        hooks_.AddLinked(this, E::PoliceDoorOpenClose,
                         [this](engine::Transform*, bool) { lines.push_back("police station"); });
    }
    // The handlers capture this, so they go when the component is disabled; OnEnabled adds them
    // again.
    void OnDisabled() override { hooks_.RemoveAll(); }

private:
    Jov::EventHooks hooks_;
};

// One barrier at a time at (0, 0, 0) with the scene's controller; a walker body enters and leaves its trigger,
// and the spawner's truck stands where the distance checks find it.
class BarrierTest : public truck_test::TruckFixture {
protected:
    BarrierTest() {
        engine::Physics::Test::SetIntegration(false);
        GameObject* managers = NewObject("Managers");
        managers->Add<Jov::CargoLoadBarrierController>();
        calls = managers->Add<BarrierCalls>();
        spawner = managers->Add<Jov::SpawnManager>();
        // At 1000 the truck is far beyond the closing distance of 15, so in a test that never
        // calls TruckAt a watched barrier closes at its next check.
        truck = MakeTruck("truck", {}, {0, 0, 1000});
        spawner->currentTruckPool->RCC = truck;
        walker = NewObject("Walker");
        walker->transform().setPosition({0, 0, -1000});
        walker->Add<engine::Rigidbody>()->kinematic = true;
        walker->Add<engine::BoxCollider>()->size = {1, 1, 1};
        Step();
    }

    Jov::CargoLoadBarrier* Barrier(DoorType type, bool left) {
        GameObject* pivot = NewObject("Pivot");
        GameObject* door = GameObject::Create("Door", pivot);
        // The offset of 1 shows whether start-up moves the door to its pivot. The walker reaches
        // the trigger either way: even undoubled at height 1 it spans 0 to 2, and the walker's box
        // at the origin spans -0.5 to 0.5.
        door->transform().setLocalPosition({0, 1, 0});
        auto* box = door->Add<engine::BoxCollider>();
        box->trigger = true;
        box->size = {2, 2, 2};
        auto* barrier = door->Add<Jov::CargoLoadBarrier>();
        // Set before the first step, because what start-up does depends on the kind: a police door
        // keeps its offset.
        barrier->doorType = type;
        barrier->left = left;
        barrier->inPoliceOffice = &pivot->transform();
        Step(2);
        return barrier;
    }
    void Enter(const std::string& tag, int layer = 0) {
        // Tag and layer are set before the move, so the entry is judged by them. They stay on the
        // walker, so Leave exits with the same ones unless a test changes them in between.
        walker->setTag(tag);
        walker->setLayer(layer);
        walker->transform().setPosition(Vector3::zero());
        StepSeconds(0.05);
    }
    void Leave() {
        walker->transform().setPosition({0, 0, -1000});
        StepSeconds(0.05);
    }
    // Barriers stand at the origin, so z is the truck's distance from the pivot. Nothing is
    // stepped here; the barrier notices at a later check.
    void TruckAt(float z) { truck->transform().setPosition({0, 0, z}); }

    BarrierCalls* calls = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::VehicleController* truck = nullptr;
    GameObject* walker = nullptr;
};

TEST_F(BarrierTest, WhoOpensAndClosesEachKind) {
    struct Case {
        const char* name;
        DoorType type;
        std::string tag;
        int layer;
        std::vector<std::string> onEntry, onExit;
    };
    // The truck stays at 1000 throughout. That is why the police door closes once the player has
    // left, while the ferry door expects two open requests on entry, one more on exit and no
    // close.
    const Case cases[] = {
        {"toll gate, any collider; a layer-6 exit closes at once", DoorType::tollGate, "", 6, {"open"}, {"close"}},
        {"toll gate, an untagged exit off the listed layers", DoorType::tollGate, "", 0, {"open"}, {}},
        {"iron barrier ignores all but the player", DoorType::ironBarrier, "", 6, {}, {}},
        {"police door tells the station for anyone", DoorType::policeDoor, "", 0, {"police station"}, {}},
        {"police door opens for the player, who is watched out", DoorType::policeDoor, "Player", 0,
         {"open", "police station"}, {"close"}},
        {"ferry door is asked to open again on the way out", DoorType::roroDoor, "Player", 0, {"open", "open"},
         {"open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* barrier = Barrier(c.type, true);
        calls->lines.clear();
        Enter(c.tag, c.layer);
        EXPECT_EQ(calls->lines, c.onEntry);
        calls->lines.clear();
        Leave();
        // Longer than the half second between distance checks, so a close from a watched truck
        // falls inside it, and an empty onExit means that none came.
        StepSeconds(1);
        EXPECT_EQ(calls->lines, c.onExit);
        // Destroying the pivot takes its child door along; a trigger left behind would answer the
        // walker in the next case too.
        engine::World::Destroy(&barrier->transform().parent()->gameObject());
        Step();
    }
}

TEST_F(BarrierTest, AWatchedTruckClosesTheBarrierAtTheFirstCheckThatFindsItBeyondFifteen) {
    auto* barrier = Barrier(DoorType::cargoLoadBarrier, true);
    TruckAt(10);
    Enter("Player");
    EXPECT_TRUE(barrier->_isTruckTriggered);
    calls->lines.clear();
    Leave();
    // Time for about three checks with the truck at 10, none of which may close the barrier.
    StepSeconds(1.6);
    EXPECT_TRUE(calls->lines.empty()) << "the truck is still within 15";
    TruckAt(16);
    // The next check, at most half a second (and a frame) away.
    StepSeconds(0.55);
    EXPECT_EQ(calls->lines, std::vector<std::string>{"close"});
    EXPECT_FALSE(barrier->_isTruckTriggered);
    // About four more checks with the truck still at 16: a single entry afterwards shows that the
    // watch ended with the close.
    StepSeconds(2);
    EXPECT_EQ(calls->lines.size(), 1u);
}

// The controller's targets, close requests included, as each kind moves.
TEST_F(BarrierTest, EachKindMovesToItsOwnTargetInTwoSeconds) {
    struct Case {
        DoorType type;
        bool left;
        Vector3 position;
        // Euler angles in degrees, read back as 0 to 360, so 270 is a quarter turn the other way
        // from 90.
        Vector3 angles;
    };
    // Here left is passed as the controller's second argument. For a toll gate true gives 90 and
    // false gives 0, the angles the next test sees after an open and a close.
    const Case cases[] = {
        {DoorType::fenceBarrier, true, {23, 0, 0}, {0, 0, 0}},
        {DoorType::fenceBarrier, false, {-23, 0, 0}, {0, 0, 0}},
        {DoorType::tollGate, true, {0, 0, 0}, {90, 0, 0}},
        {DoorType::tollGate, false, {0, 0, 0}, {0, 0, 0}},
        {DoorType::ironBarrier, false, {0, 0, 0}, {90, 0, 0}},
        {DoorType::policeDoor, true, {0, 0, 0}, {0, 90, 0}},
        {DoorType::policeDoor, false, {0, 0, 0}, {0, 270, 0}},
        {DoorType::cargoLoadBarrier, false, {0, 0, 0}, {90, 0, 0}},
        {DoorType::roroDoor, false, {0, 0, 0}, {90, 0, 0}},
    };
    auto* controller = engine::World::FindFirst<Jov::CargoLoadBarrierController>();
    for (const Case& c : cases) {
        // The trace number holds the row: the tens are the type's value and the units are 1 for
        // left, so 31 is type 3 with left true.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.left);
        // A new door for each row, so each move starts from zero position and rotation and not
        // from the previous target.
        GameObject* door = NewObject("Door");
        controller->BarrierOpenClose(&door->transform(), c.left, c.type);
        // Just over the two seconds a move takes, so the door is at its target when it is read.
        StepSeconds(2.1);
        EXPECT_EQ(door->transform().localPosition(), c.position);
        const Vector3 angles = door->transform().localEulerAngles();
        EXPECT_NEAR(Vector3::Distance(angles, c.angles), 0, 1e-3);
    }
    EXPECT_TRUE(log().Contains("BarrierOpenClose : DoorTrue"));
}

// The walker enters as the player but leaves untagged on layer 6, an exit that closes a toll gate
// at once when no player entered. No close may come while the truck is at 10, so it is the entry
// that decides.
TEST_F(BarrierTest, ATollGateThePlayerEnteredWaitsForTheTruckInsteadOfClosingAtOnce) {
    auto* gate = Barrier(DoorType::tollGate, true);
    TruckAt(10);
    Enter("Player");
    StepSeconds(2.1);
    EXPECT_NEAR(gate->transform().localEulerAngles().x, 90, 1e-3);
    calls->lines.clear();
    walker->setTag("");
    walker->setLayer(6);
    Leave();
    StepSeconds(1);
    EXPECT_TRUE(calls->lines.empty());
    TruckAt(40);
    // The truck is now beyond 15, and 0.6 seconds is enough for the next half-second check to see
    // it.
    StepSeconds(0.6);
    EXPECT_EQ(calls->lines, std::vector<std::string>{"close"});
    StepSeconds(2.1);
    EXPECT_NEAR(gate->transform().localEulerAngles().x, 0, 1e-3);
    EXPECT_TRUE(log().Contains("BarrierOpenClose : DoorFalse"));
}

// The cargo barrier goes from height 1 to 0 and its trigger from 2 to 4 on each side, while the
// police door stays at height 1. Its trigger size is not checked here.
TEST_F(BarrierTest, StartedBarriersDoubleTheirTriggersAndSitAtTheirPivotExceptPoliceDoors) {
    auto* cargo = Barrier(DoorType::cargoLoadBarrier, false);
    EXPECT_EQ(cargo->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(cargo->gameObject().Get<engine::BoxCollider>()->size, (Vector3{4, 4, 4}));
    auto* police = Barrier(DoorType::policeDoor, false);
    EXPECT_EQ(police->transform().localPosition(), (Vector3{0, 1, 0}));
}

}  // namespace
