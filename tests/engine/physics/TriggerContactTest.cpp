#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/resources/BuiltIn.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::Vector3;
using engine::World;

// A truck: a body on the root, its hub recorder on the root and its collider on a child; moving at 10 m/s
// along x with no gravity, from x = -1.
class TriggerContactTest : public PhysicsFixture {
protected:
    TriggerContactTest() {
        truck = NewObject("truck");
        truck->transform().setPosition({-1, 0, 0});
        hub = truck->Add<Recorder>();
        body = truck->Add<engine::Rigidbody>();
        body->useGravity = false;
        body->setVelocity({10, 0, 0});
        cab = Box("cab", {-1, 0, 0}, {1, 1, 1}, truck);
    }
    // A thin trigger at x = 2.1: the cab's box meets it while the truck is between x = 1.5 and 2.7.
    engine::BoxCollider* Diamond() {
        engine::BoxCollider* diamond = Box("diamond", {2.1f, 0, 0}, {0.2f, 1, 1});
        diamond->trigger = true;
        diamond->gameObject().setTag("diamond");
        return diamond;
    }
    static int CountOf(const std::string& text) {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    engine::GameObject* truck;
    Recorder* hub;
    engine::Rigidbody* body;
    engine::BoxCollider* cab;
};

TEST_F(TriggerContactTest, ABodyDrivenThroughATriggerHearsOneEnterAStayEachStepAndOneExit) {
    engine::BoxCollider* diamond = Diamond();
    diamond->gameObject().Add<Recorder>();

    Steps(60);

    // Step k puts the truck at x = -1 + 0.2 k: in the trigger for steps 13 to 18.
    const std::vector<std::string> expected = {
        "truck: trigger enter diamond@13", "diamond: trigger enter cab@13",
        "truck: trigger stay diamond@14",  "diamond: trigger stay cab@14",
        "truck: trigger stay diamond@15",  "diamond: trigger stay cab@15",
        "truck: trigger stay diamond@16",  "diamond: trigger stay cab@16",
        "truck: trigger stay diamond@17",  "diamond: trigger stay cab@17",
        "truck: trigger stay diamond@18",  "diamond: trigger stay cab@18",
        "truck: trigger exit diamond@19",  "diamond: trigger exit cab@19",
    };
    EXPECT_EQ(heard, expected);
    EXPECT_NEAR(body->position().x, 11, 1e-3f) << "triggers never push";
}

TEST_F(TriggerContactTest, PairsWithoutABodyOrOnLayersThatDoNotMeetNeverReport) {
    struct Case {
        const char* label;
        std::function<void()> setup;
    };
    const Case cases[] = {
        {"layers set not to collide",
         [this] {
             cab->gameObject().setLayer(8);
             Diamond()->gameObject().setLayer(9);
             engine::Layers::SetCollision(8, 9, false);
         }},
        {"two static colliders",
         [this] {
             World::DestroyNow(body);
             Box("wall", {-1, 0, 0}, {2, 2, 2})->gameObject().Add<Recorder>();
         }},
    };
    for (const Case& c : cases) {
        heard.clear();
        truck->transform().setPosition({-1, 0, 0});
        c.setup();
        Steps(30);
        EXPECT_TRUE(heard.empty()) << c.label << ": " << (heard.empty() ? "" : heard.front());
        EXPECT_TRUE(Physics::Test::Overlaps().empty()) << c.label;
    }
}

TEST_F(TriggerContactTest, OverlapsThatEndByDestroyDisableOrDeactivationGiveNoExit) {
    struct Case {
        const char* label;
        // Runs inside the hub's trigger enter.
        std::function<void(engine::Collider& trigger)> onEnter;
    };
    const Case cases[] = {
        {"trigger destroyed on entry", [](engine::Collider& trigger) {
             World::Destroy(&trigger.gameObject());
         }},
        {"trigger destroyed at once", [](engine::Collider& trigger) {
             World::DestroyNow(&trigger.gameObject());
         }},
        {"own collider disabled inside", [this](engine::Collider&) { cab->setEnabled(false); }},
        {"own collider's object deactivated inside",
         [this](engine::Collider&) { cab->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        heard.clear();
        truck->transform().setPosition({-1, 0, 0});
        cab->setEnabled(true);
        cab->gameObject().SetActive(true);
        engine::BoxCollider* diamond = Diamond();
        auto* watcher = diamond->gameObject().Add<Recorder>();
        hub->react = [&](const std::string& call, engine::Collider& other) {
            if (call == "trigger enter") c.onEnter(other);
        };

        Steps(30);

        EXPECT_EQ(CountOf("truck: trigger enter"), 1);
        EXPECT_EQ(CountOf("exit"), 0);
        EXPECT_EQ(CountOf("stay"), 0);
        // The trigger's own side hears the entry only while the pair still stands when its turn comes.
        EXPECT_LE(CountOf("diamond: trigger enter"), 1);
        EXPECT_TRUE(Physics::Test::Overlaps().empty());
        hub->react = nullptr;
        if (World::FindNamed("diamond")) World::DestroyNow(&diamond->gameObject());
        (void)watcher;
    }
}

TEST_F(TriggerContactTest, ADisabledComponentHearsNothingWhileTheOtherSideDoes) {
    engine::BoxCollider* diamond = Diamond();
    diamond->gameObject().Add<Recorder>();
    hub->setEnabled(false);

    Steps(30);

    EXPECT_EQ(CountOf("truck:"), 0);
    EXPECT_EQ(CountOf("diamond: trigger enter cab"), 1);
    EXPECT_EQ(CountOf("diamond: trigger exit cab"), 1);
}

TEST_F(TriggerContactTest, AtTimeScaleZeroNothingMovesAndNothingIsCalled) {
    Box("wall", {-1, 0, 0}, {3, 3, 3})->gameObject().Add<Recorder>();
    engine::Time::setTimeScale(0);
    const std::int64_t steps = Physics::Test::StepCount();

    Steps(30);

    EXPECT_EQ(Physics::Test::StepCount(), steps);
    EXPECT_EQ(body->position(), (Vector3{-1, 0, 0}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TriggerContactTest, TwoBodiesTouchingReportContactsBothWaysAndNeitherIsPushed) {
    body->setVelocity({0, 0, 0});
    engine::BoxCollider* other = Box("other", {-0.5f, 0, 0}, {1, 1, 1});
    engine::Rigidbody* otherBody = Body(other);
    otherBody->useGravity = false;
    otherBody->setVelocity({-1, 0, 0});
    other->gameObject().Add<Recorder>();

    Steps(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"truck: contact enter other@1", "other: contact enter cab@1",
                                               "truck: contact stay other@2", "other: contact stay cab@2"}));
    ASSERT_FALSE(hub->contacts.empty());
    const engine::Contact& contact = hub->contacts.front();
    EXPECT_EQ(contact.rigidbody.get(), otherBody);
    EXPECT_EQ(contact.thisCollider.get(), cab);
    EXPECT_EQ(contact.relativeVelocity, (Vector3{1, 0, 0}));
    EXPECT_EQ(contact.contacts.at(0).normal, (Vector3{-1, 0, 0})) << "from the other body towards the cab";
    EXPECT_EQ(body->position(), (Vector3{-1, 0, 0}));
}

TEST_F(TriggerContactTest, AStaticColliderIsFoundWhereItsParentMovedItAfterTheFirstStep) {
    body->setVelocity(Vector3::zero());
    engine::GameObject* gate = NewObject("gate");
    gate->transform().setPosition({20, 0, 0});
    engine::BoxCollider* bar = Box("bar", {20, 0, 0}, {1, 1, 1}, gate);
    bar->trigger = true;
    Steps(2);
    EXPECT_TRUE(heard.empty());

    gate->transform().setPosition({-1, 0, 0});
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"truck: trigger enter bar@3"}));
    ASSERT_TRUE(Physics::Ray({-1, 5, 0}, Vector3::down(), 10, engine::LayerMask::Everything(),
                             engine::QueryTriggers::Collide));
}

TEST_F(TriggerContactTest, AKinematicBodyMovedIntoAWallIsNotPushedAndTellsHowFastItCame) {
    body->kinematic = true;
    Box("wall", {1, 0, 0}, {1, 4, 4})->gameObject().Add<Recorder>();
    Steps(1);
    body->MovePosition({0.2f, 0, 0});
    Steps(1);

    EXPECT_EQ(heard, (std::vector<std::string>{"truck: contact enter wall@2", "wall: contact enter cab@2"}));
    EXPECT_EQ(body->position(), (Vector3{0.2f, 0, 0}));
    ASSERT_FALSE(hub->contacts.empty());
    EXPECT_NEAR(hub->contacts.front().relativeVelocity.x, 1.2f / 0.02f, 1e-2f);
    Steps(1);
    EXPECT_EQ(body->velocity(), Vector3::zero()) << "the move's velocity lasts its step only";
}

// A spawner's copy of a truck drives on its own body: its child collider reports to the copy's hub, and its
// joint holds the copy's body, while the original, parked away, hears nothing.
TEST_F(TriggerContactTest, ACopiedTruckHearsThroughItsOwnColliderAndHoldsItsOwnBody) {
    Diamond();
    auto* hinge = cab->gameObject().Add<engine::HingeJoint>();
    hinge->connectedBody = body;
    engine::GameObject* copy = engine::BuiltIn::Instantiate(truck, Vector3{-1, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    truck->transform().setPosition({-1, 0, 10});

    auto* copyBody = copy->Get<engine::Rigidbody>();
    auto* copyCab = copy->Child(0)->Get<engine::BoxCollider>();
    EXPECT_EQ(copyCab->body(), copyBody);
    EXPECT_EQ(copy->Child(0)->Get<engine::HingeJoint>()->connectedBody.get(), copyBody);
    EXPECT_EQ(copyBody->velocity(), Vector3(10, 0, 0));

    Steps(60);
    EXPECT_EQ(CountOf("truck: trigger enter diamond@13"), 1);
    EXPECT_EQ(CountOf("truck: trigger exit diamond@19"), 1);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A collider moves with the body above it: put under a body it joins the overlaps, taken out again it leaves
// them, though it never moved itself.
TEST_F(TriggerContactTest, AColliderPutUnderABodyAndTakenOutAgainFollowsWhichBodyIsAboveIt) {
    body->setVelocity({});
    engine::BoxCollider* diamond = Diamond();
    engine::BoxCollider* wall = Box("wall", {2.1f, 0, 0}, {1, 1, 1});
    Steps(2);
    EXPECT_TRUE(Physics::Test::Overlaps().empty()) << "the wall and the diamond are both static";
    // Stood under the truck, the wall's box touching the diamond is the truck's.
    wall->gameObject().SetParent(truck, true);
    Steps(2);
    ASSERT_EQ(Physics::Test::Overlaps().size(), 1u);
    const auto overlap = Physics::Test::Overlaps().front();
    EXPECT_TRUE((overlap.a.get() == wall && overlap.b.get() == diamond) ||
                (overlap.a.get() == diamond && overlap.b.get() == wall));
    wall->gameObject().SetParent(nullptr, true);
    Steps(2);
    EXPECT_TRUE(Physics::Test::Overlaps().empty());
}

}  // namespace
}  // namespace physics_test
