#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "engine/resources/BuiltIn.h"
#include "support/PhysicsFixture.h"

namespace {

using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;

// A body with one wheel (radius 0.5, suspension 0.3: it reaches 0.8 down) over a ground slab whose top is y = 0.
class WheelColliderTest : public physics_test::PhysicsFixture {
protected:
    WheelColliderTest() {
        ground = Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
        ground->material = engine::PhysicsMaterial::Create("Asphalt");
        car = NewObject("Car");
        body = car->Add<engine::Rigidbody>();
        body->useGravity = false;
        engine::GameObject* hub = engine::GameObject::Create("Wheel", car);
        wheel = hub->Add<WheelCollider>();
    }
    void PlaceWheelAt(float height) { car->transform().setPosition({0, height, 0}); }

    engine::BoxCollider* ground = nullptr;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    WheelCollider* wheel = nullptr;
};

TEST_F(WheelColliderTest, StandsOnTheGroundWithinReachAndReportsWhatItStandsOn) {
    struct Case {
        float height;
        bool grounded;
        float compression;  // rest point at 0.5 + 0.3 x 0.5 = 0.65 down
    };
    for (const Case& c : {Case{0.5f, true, 0.15f}, Case{0.65f, true, 0}, Case{0.79f, true, 0},
                          Case{0.81f, false, 0}}) {
        SCOPED_TRACE(c.height);
        PlaceWheelAt(c.height);
        Steps(1);
        EXPECT_EQ(wheel->isGrounded(), c.grounded);
        EXPECT_NEAR(wheel->compression(), c.compression, 1e-4f);
        WheelHit hit;
        ASSERT_EQ(wheel->GetGroundHit(hit), c.grounded);
        if (!c.grounded) continue;
        EXPECT_EQ(hit.collider.get(), ground);
        EXPECT_EQ(hit.material, ground->material);
        EXPECT_NEAR(hit.point.y, 0, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    }
}

TEST_F(WheelColliderTest, LooksPastItsOwnBodyAndTriggersToTheGround) {
    // A skid plate of its own body and a trigger volume, both between the wheel and the ground.
    PlaceWheelAt(0.6f);
    Box("Skid plate", {0, 0.3f, 0}, {1, 0.05f, 1}, car);
    Box("Zone", {0, 0.15f, 0}, {1, 0.05f, 1})->trigger = true;
    Steps(1);
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_EQ(hit.collider.get(), ground);
}

TEST_F(WheelColliderTest, RollsWithTheGroundAndPosesTheWheelWhereItStands) {
    car->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    body->setVelocity({10, 0, 0});
    wheel->steerAngle = 20;
    PlaceWheelAt(0.6f);
    engine::Physics::Test::SetIntegration(false);
    Steps(1);
    const float rolling = 10 * std::cos(20 * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(wheel->rpm(), rolling / (2 * engine::Mathf::PI * 0.5f) * 60, 0.01f);
    // Steered 20 degrees off the direction of travel, it slides sideways (to its left) as it rolls.
    EXPECT_NEAR(wheel->groundHit().sidewaysSlip, -10 * std::sin(20 * engine::Mathf::Deg2Rad), 1e-3f);
    Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);  // the centre of a wheel of radius 0.5 on the ground
    // The spin turns it about its axle, which follows the body and the steering only.
    const Vector3 axle = rotation * Vector3::right();
    const Vector3 expected = engine::Quaternion::Euler(0, 110, 0) * Vector3::right();
    EXPECT_NEAR(Vector3::Distance(axle, expected), 0, 1e-4f);
}

TEST_F(WheelColliderTest, ForcedContactOverridesTheProbeUntilReleased) {
    PlaceWheelAt(5);
    WheelCollider::Test::Force(*wheel, WheelCollider::Test::Contact::Grounded);
    Steps(1);
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_FALSE(wheel->groundHit().collider);
    EXPECT_EQ(wheel->compression(), 0);

    PlaceWheelAt(0.6f);
    WheelCollider::Test::Force(*wheel, WheelCollider::Test::Contact::Airborne);
    Steps(1);
    EXPECT_FALSE(wheel->isGrounded());

    WheelCollider::Test::Force(*wheel, WheelCollider::Test::Contact::Probe);
    Steps(1);
    EXPECT_TRUE(wheel->isGrounded());
}

TEST_F(WheelColliderTest, ACopyKeepsTheSettingsAndProbesForItself) {
    wheel->radius = 0.6f;
    wheel->suspensionDistance = 0.25f;
    wheel->sidewaysFriction.stiffness = 0.7f;
    PlaceWheelAt(0.6f);
    engine::GameObject* copy = engine::BuiltIn::Instantiate(car, Vector3{0, 20, 0}, engine::Quaternion::identity());
    Steps(1);
    auto* copied = copy->FindBelow<WheelCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->radius, 0.6f);
    EXPECT_EQ(copied->suspensionDistance, 0.25f);
    EXPECT_EQ(copied->sidewaysFriction.stiffness, 0.7f);
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_FALSE(copied->isGrounded());
}

}  // namespace
