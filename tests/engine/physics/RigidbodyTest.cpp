/*
 * Steps bodies through short scenes and compares their motion with hand-worked values. Tests set
 * up a collider and body, push or configure it, advance the world with Steps, then read the body,
 * the contacts and forces kept by Physics::Test, or the error log. One step lasts 0.02 s, and the
 * expected speeds and distances build on that. Pushes are given before a step and take effect in
 * it, so the order of call, step and check matters throughout.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/GroundMover.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, ASphereDroppedOnAStaticBoxComesToRestOnItWithNoDownwardVelocity) {
    Box("ground", {0, 0, 0}, {10, 1, 10});  // top at 0.5
    engine::SphereCollider* ball = Ball("ball", {0, 3, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    auto* recorder = ball->gameObject().Add<Recorder>();

    Steps(150);

    // The centre rests one radius above the ground's top: 0.5 + 0.5 = 1.
    EXPECT_NEAR(body->position().y, 1.0f, 0.01f);
    // Gravity goes on acting at rest, so the contact has to cancel the downward speed it adds in
    // each step.
    EXPECT_EQ(body->velocity(), Vector3::zero());
    ASSERT_EQ(Physics::Test::Contacts().size(), 1u);
    ASSERT_FALSE(recorder->contacts.empty());
    // The first contact heard is the landing itself. In it, collider is the other side and
    // thisCollider the receiver's own; rigidbody is empty because the ground has no body.
    const engine::Contact& first = recorder->contacts.front();
    EXPECT_EQ(first.collider->gameObject().name(), "ground");
    EXPECT_EQ(first.thisCollider.get(), ball);
    EXPECT_FALSE(first.rigidbody);
    ASSERT_EQ(first.contacts.size(), 1u);
    EXPECT_EQ(first.contacts[0].normal, Vector3::up());
    // Heard as it landed: the speed of the fall, not what was left after the landing.
    EXPECT_LT(first.relativeVelocity.y, -5.0f);
    // A single enter shows that the ball did not lift off and land again.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& line) { return line.starts_with("ball: contact enter"); }),
              1);
}

TEST_F(RigidbodyTest, GravityKinematicAndConstraintsDecideWhatMoves) {
    struct Case {
        const char* label;
        bool gravity;
        bool kinematic;
        int constraints;
        bool falls;
        bool slides;  // moves along x and z and turns about y
    };
    const Case cases[] = {
        {"free", true, false, 0, true, true},
        {"gravity off floats", false, false, 0, false, true},
        {"kinematic is not integrated", true, true, 0, false, false},
        {"42 keeps x, z and yaw", true, false, 42, true, false},
    };
    for (const Case& c : cases) {
        engine::SphereCollider* ball = Ball(c.label, {0, 50, 0}, 0.5f);
        Rigidbody* body = Body(ball);
        body->useGravity = c.gravity;
        body->kinematic = c.kinematic;
        body->constraints = c.constraints;
        // The push is repeated because a force acts for one step only; ten steps make 0.2 s.
        for (int i = 0; i < 10; ++i) {
            body->AddForce({10, 0, 10});
            body->AddTorque({0, 5, 0});
            Steps(1);
        }
        const Vector3 p = body->position();
        EXPECT_EQ(p.y < 49.9f, c.falls) << c.label << " " << p;
        EXPECT_EQ(p.x > 0.1f && p.z > 0.1f, c.slides) << c.label << " " << p;
        EXPECT_EQ(body->rotation() != engine::Quaternion::identity(), c.slides) << c.label;
        // The check above asks for movement along both axes, so a body sliding along x alone would
        // pass as not sliding. This one requires x to have stayed exactly 0.
        if (!c.slides) {
            EXPECT_EQ(p.x, 0.0f) << c.label;
        }
    }
}

TEST_F(RigidbodyTest, ForceModesDragAndTheForceLog) {
    struct Case {
        ForceMode mode;
        float drag;
        float speed;  // after one step of 0.02 s with a push of 10 on a body of mass 2
    };
    // With mass 2 and a step of 0.02 s: Force gives 10 / 2 × 0.02 = 0.1, Acceleration leaves out
    // the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out both for
    // 10.
    const Case cases[] = {
        {ForceMode::Force, 0, 0.1f},
        {ForceMode::Acceleration, 0, 0.2f},
        {ForceMode::Impulse, 0, 5},
        {ForceMode::VelocityChange, 0, 10},
        {ForceMode::VelocityChange, 5, 9},  // × (1 − 5 × 0.02)
    };
    for (const Case& c : cases) {
        Rigidbody* body = Body(Ball("ball", {0, 0, 0}, 0.5f));
        body->useGravity = false;
        body->mass = 2;
        body->drag = c.drag;
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.speed, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);
        // Without a new push only drag changes the speed: the last case goes from 9 to 9 × 0.9 =
        // 8.1, the others keep theirs.
        EXPECT_NEAR(body->velocity().x, c.speed * (1 - c.drag * 0.02f), 1e-5f) << "a push lasts one step";
    }

    // The cases above also logged their pushes; without clearing, the check for a single record
    // would fail.
    Physics::Test::ClearForces();
    Rigidbody* body = Body(Ball("pushed", {0, 0, 0}, 0.5f));
    body->useGravity = false;
    // Read before the push: the record carries the step count at the time of the call, and it is
    // checked before any step runs.
    const std::int64_t step = Physics::Test::StepCount();
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    ASSERT_EQ(Physics::Test::Forces().size(), 1u);
    const Physics::Test::ForceRecord& record = Physics::Test::Forces()[0];
    EXPECT_EQ(record.body.get(), body);
    EXPECT_EQ(record.kind, engine::ForceKind::ForceAtPosition);
    EXPECT_EQ(record.vector, (Vector3{0, 0, 1}));
    EXPECT_EQ(record.point, (Vector3{1, 0, 0}));
    EXPECT_EQ(record.mode, ForceMode::Impulse);
    EXPECT_EQ(record.step, step);
    Steps(1);
    // Pushed forward off its centre on the right: it turns about the vertical, right towards back.
    EXPECT_NEAR(body->velocity().z, 1, 1e-5f);
    // The offset (1, 0, 0) crossed with the push (0, 0, 1) is (0, -1, 0), hence a negative turn
    // about y.
    EXPECT_LT(body->angularVelocity().y, -0.9f);
}

TEST_F(RigidbodyTest, AForceTorqueOrVelocityThatIsNotANumberIsRefusedAndLogged) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* label;
        std::function<void(Rigidbody&)> call;
    };
    // Each label is also the text looked for in the error log, so it has to match the name used in
    // the message. AddForceAtPosition gets a valid force with a bad point: either argument is
    // enough for a refusal.
    const Case cases[] = {
        {"AddForce", [](Rigidbody& b) { b.AddForce({nan, 0, 0}); }},
        {"AddRelativeForce", [](Rigidbody& b) { b.AddRelativeForce({0, inf, 0}, ForceMode::Impulse); }},
        {"AddTorque", [](Rigidbody& b) { b.AddTorque({0, 0, -inf}); }},
        {"AddForceAtPosition", [](Rigidbody& b) { b.AddForceAtPosition({1, 0, 0}, {nan, 0, 0}); }},
        {"velocity", [](Rigidbody& b) { b.setVelocity({nan, nan, nan}); }},
        {"angularVelocity", [](Rigidbody& b) { b.setAngularVelocity({inf, 0, 0}); }},
        {"mass", [](Rigidbody& b) {
             // Here the force is finite and the mass is what makes it unusable, as the push would
             // be divided by 0.
             b.mass = 0;
             b.AddForce({1, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Body(Ball(c.label, {0, 0, 0}, 0.5f));
        body->useGravity = false;
        // The body is already moving and turning, so a refused call that wrongly reset it to zero
        // would show up.
        body->setVelocity({1, 0, 0});
        body->setAngularVelocity({0, 1, 0});
        // Both logs are cleared after the setup, so what is counted below comes from the call
        // under test and the step after it.
        Physics::Test::ClearForces();
        log().Clear();

        c.call(*body);
        Steps(1);

        EXPECT_EQ(log().Count(c.label, engine::LogType::Error), 1) << c.label;
        EXPECT_TRUE(Physics::Test::Forces().empty()) << c.label;
        EXPECT_EQ(body->velocity(), (Vector3{1, 0, 0})) << c.label;
        // The turn loses only the ordinary angular drag of one step, 0.05 × 0.02 = 0.001, leaving
        // 0.999. Together with the 0.02 m moved along x, this shows that the step itself still ran
        // normally.
        EXPECT_EQ(body->angularVelocity(), (Vector3{0, 1 - 0.05f * 0.02f, 0})) << c.label;
        EXPECT_NEAR(body->position().x, 0.02f, 1e-6f) << c.label;
    }
}

TEST_F(RigidbodyTest, AGroundMoverFallsOntoTheGroundAndWalksOnItUntilSwitchedOff) {
    Box("ground", {0, -0.5f, 0}, {100, 1, 100});  // top at 0
    engine::GameObject* walker = NewObject("walker");
    walker->transform().setPosition({0, 2, 0});
    auto* mover = walker->Add<engine::GroundMover>();
    struct Mover : engine::Component {
        // Asks for the move in each physics step. The upward 5 must have no effect: the checks
        // below expect the walker to stay at the ground's height.
        void OnPhysicsStep() override { Get<engine::GroundMover>()->MoveOnGround({2, 5, 0}); }
    };
    walker->Add<Mover>();

    Steps(100);  // two seconds: it has landed
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(walker->transform().position().y, 0, 1e-4f);
    const float x = walker->transform().position().x;
    Steps(10);
    // 2 m/s for 10 steps of 0.02 s is 0.4 m. It is measured from a position taken after landing,
    // so whatever happened during the fall does not count.
    EXPECT_NEAR(walker->transform().position().x - x, 2 * 10 * 0.02f, 1e-4f);
    EXPECT_NEAR(walker->transform().position().y, 0, 1e-4f);

    // Only the GroundMover is disabled. The other component stays enabled and goes on calling
    // MoveOnGround, which must then leave the walker where it is.
    mover->setEnabled(false);
    const Vector3 parked = walker->transform().position();
    Steps(10);
    EXPECT_EQ(walker->transform().position(), parked);
}

}  // namespace
}  // namespace physics_test
