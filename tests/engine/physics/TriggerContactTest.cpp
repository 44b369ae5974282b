#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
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

// Bodies falling on a floor of statics and into each other, found once through the grid of moving bodies and
// once by testing every moving collider against every later one: the two must report the same.
class MovingGridTest : public PhysicsFixture {
protected:
    // What a run showed after every step: each solid pair in the order found with where and how fast they met,
    // each overlap with its kind, and where every body stood.
    struct Run {
        std::vector<std::tuple<int, std::string, std::string, float, float, float, float, float, float, float>> touches;
        std::vector<std::tuple<int, std::string, std::string, bool>> overlaps;
        std::vector<Vector3> positions;
    };

    Run Drop(bool everyPair) {
        engine::PhysicsSystem::Current().everyMovingPair = everyPair;
        std::mt19937 random(81);
        const auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        // The floor: tiles of a few cells, one slab too large for the grid, and triggers standing on them.
        for (int x = 0; x < 6; ++x)
            for (int z = 0; z < 6; ++z) Box("tile", {x * 20.0f, -1, z * 20.0f}, {20, 2, 20});
        Box("slab", {50, -4, 50}, {600, 2, 600});
        for (int i = 0; i < 10; ++i) Box("gate", {uniform(0, 100), 2, uniform(0, 100)}, {3, 4, 3})->trigger = true;
        std::vector<engine::Rigidbody*> bodies;
        for (int i = 0; i < 160; ++i) {
            const std::string name = "b" + std::to_string(i);
            const Vector3 at{uniform(0, 100), uniform(1, 30), uniform(0, 100)};
            // Most are small and sit in one cell; some span several, and every tenth has a second collider.
            engine::Collider* collider =
                i % 3 == 0 ? static_cast<engine::Collider*>(Ball(name, at, uniform(0.3f, 2)))
                           : Box(name, at, {uniform(0.5f, i % 7 == 0 ? 30.0f : 3.0f), uniform(0.5f, 3), uniform(0.5f, 3)});
            if (i % 10 == 0) Box(name + "-roof", at + Vector3{0, 1, 0}, {1, 0.5f, 1}, &collider->gameObject());
            engine::Rigidbody* body = Body(collider);
            body->kinematic = i % 11 == 0;
            body->setVelocity({uniform(-8, 8), uniform(-2, 2), uniform(-8, 8)});
            bodies.push_back(body);
        }
        // Fast bodies driven into walls just past the edges of the grid's columns: one that went in deep enough is
        // pushed back into the column before, where it had not been. Each comes to rest against a kinematic body
        // found later, which it meets only in that column.
        for (const float x : {32.0f, 64.0f}) Box("wall", {x + 2.7f, 5, 50}, {4, 10, 100});
        std::vector<Vector3> rests;
        for (int i = 0; i < 20; ++i) {
            const Vector3 at{(i % 2 ? 52.0f : 20.0f) + uniform(0, 8), uniform(3, 8), uniform(5, 95)};
            engine::Rigidbody* body = Body(Box("fast" + std::to_string(i), at, {1, 1, 1}));
            body->useGravity = false;
            body->setVelocity({uniform(30, 45), 0, 0});
            bodies.push_back(body);
            rests.push_back({i % 2 ? 63.3f : 31.3f, at.y, at.z});
        }
        for (std::size_t i = 0; i < rests.size(); ++i)
            Body(Box("catch" + std::to_string(i), rests[i], {1, 1, 1}))->kinematic = true;
        // One moving box too large for the grid: it meets every body.
        Body(Box("sweep", {50, 10, 50}, {500, 1, 2}))->useGravity = false;

        Run run;
        for (int step = 0; step < 150; ++step) {
            Steps(1);
            for (const auto& touch : engine::Physics::Test::Contacts())
                run.touches.emplace_back(step, touch.a->gameObject().name(), touch.b->gameObject().name(),
                                         touch.point.point.x, touch.point.point.y, touch.point.point.z,
                                         touch.point.normal.y, touch.relativeVelocity.x, touch.relativeVelocity.y,
                                         touch.relativeVelocity.z);
            for (const auto& overlap : engine::Physics::Test::Overlaps())
                run.overlaps.emplace_back(step, overlap.a->gameObject().name(), overlap.b->gameObject().name(),
                                          overlap.trigger);
            for (const engine::Rigidbody* body : bodies) run.positions.push_back(body->position());
        }
        return run;
    }
};

TEST_F(MovingGridTest, BodiesFallingOnStaticsAndEachOtherMeetAsWhenEveryPairIsTested) {
    const Run gridded = Drop(false);
    RestartRuntime();
    const Run everyPair = Drop(true);

    EXPECT_EQ(gridded.touches, everyPair.touches);
    EXPECT_EQ(gridded.overlaps, everyPair.overlaps);
    ASSERT_EQ(gridded.positions.size(), everyPair.positions.size());
    for (std::size_t i = 0; i < gridded.positions.size(); ++i) {
        const Vector3 a = gridded.positions[i], b = everyPair.positions[i];
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "body " << i % 180 << " after step " << i / 180;
    }
    // The scene does what it is for: bodies meet each other, land on the floor and pass through the gates.
    EXPECT_GT(gridded.touches.size(), 1000u);
    EXPECT_FALSE(gridded.overlaps.empty());
}

}  // namespace
}  // namespace physics_test
