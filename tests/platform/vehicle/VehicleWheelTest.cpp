/*
 * Tests the truck's wheels on the physics ground: contact, forced contact, engine sound calls and
 * the friction taken from the ground's material. Most tests use the fixture's truck and change its
 * height, contact or wheel list. The friction test builds its own trucks with custom settings, one
 * of them on wheels that override a hook.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using engine::WheelCollider;
using platform::vehicle::GroundFrictionStep;
using platform::vehicle::VehicleWheel;

class VehicleWheelTest : public VehicleFixture {};

TEST_F(VehicleWheelTest, WheelsStandOnTheGroundAndReportItsMaterialAndLiftedClearTheTruckFalls) {
    const float rest = car->transform().position().y;
    Step(30);
    EXPECT_NEAR(car->transform().position().y, rest, 1e-4f) << "it keeps its height on its wheels";
    for (VehicleWheel* wheel : car->AllWheels()) {
        ASSERT_TRUE(wheel->wheelCollider->isGrounded()) << wheel->gameObject().name();
        EXPECT_EQ(wheel->wheelCollider->groundHit().collider.get(), ground);
        EXPECT_EQ(wheel->wheelCollider->groundHit().material, ground->material);
    }

    car->transform().setPosition({0, 3, 0});
    // Moving the transform does not renew the contacts; a physics step has to probe the ground
    // from the new height first.
    runtime().Step(0.02);
    for (VehicleWheel* wheel : car->AllWheels()) EXPECT_FALSE(wheel->wheelCollider->isGrounded());
    const float lifted = car->transform().position().y;
    Step(6);
    EXPECT_LT(car->transform().position().y, lifted);
    EXPECT_LT(car->rigid->velocity().y, 0);
    EXPECT_TRUE(StepUntil([&] { return car->FrontLeftWheelCollider->wheelCollider->isGrounded(); }, 120));
}

TEST_F(VehicleWheelTest, ForcedContactHoldsTheTruckUpOrDropsIt) {
    car->transform().setPosition({0, 3, 0});
    VehicleTest::ForceWheels(*car, WheelCollider::Test::Contact::Grounded);
    Step(30);
    // At a height of 3 the wheels are out of reach of the ground, so only the forced contact can
    // be carrying the truck.
    EXPECT_NEAR(car->transform().position().y, 3, 0.01f);

    VehicleTest::ForceWheels(*car, WheelCollider::Test::Contact::Airborne);
    runtime().Step(0.02);  // the next probe takes the wheels off the ground
    Hold({.gas = 1}, 0.5);
    EXPECT_LT(car->transform().position().y, 2.5f);
    EXPECT_NEAR(car->rigid->velocity().z, 0, 1e-4f) << "no drive without a wheel on the ground";
}

TEST_F(VehicleWheelTest, EachDrivenWheelSoundsTheEngineOncePerStepRunningOrNot) {
    // A third driven wheel behind the rear axle, and an empty extra entry that counts for nothing.
    auto* extra = engine::GameObject::Create("ExtraWheel", &car->gameObject());
    extra->transform().setLocalPosition({0.9f, 0.5f, -2.8f});
    extra->Add<WheelCollider>();
    // The two wheels of the rear axle and this one make three driven wheels; the null entry must
    // be skipped without a crash or a sound call.
    car->ExtraRearWheelsCollider = {extra->Add<VehicleWheel>(), nullptr};
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        car->engineRunning = running;
        car->engineSounds = 0;
        // Half a second holds about 25 steps of 0.02 s, so about 75 calls are due. The exact
        // number depends on how frames and steps line up, which is why the steps are counted and
        // not assumed.
        const auto steps = engine::Physics::Test::StepCount();
        Hold({.gas = 1}, 0.5);
        EXPECT_EQ(car->engineSounds, 3 * (engine::Physics::Test::StepCount() - steps));
    }
}

// Asks for the grip band's stiffness and keeps its skid sound whatever the ground.
class BandWheel : public VehicleWheel {
public:
    // Runs before the ground's material is applied: the 0.8 is a starting value that the material
    // still scales, and clearing the flag keeps the material's skid clip from replacing the
    // wheel's own.
    void BeforeGroundFriction(GroundFrictionStep& step) override {
        step.forwardStiffness = 0.8f;
        step.groundSkidClip = false;
    }
    ENGINE_COPYABLE(VehicleWheel);
};

TEST_F(VehicleWheelTest, TheWheelHookSetsTheForwardStiffnessTheGroundMaterialScales) {
    auto settings = std::make_shared<platform::vehicle::VehicleSettings>();
    engine::AudioClip gravelSkid("gravel skid", 1);
    settings->groundMaterials.push_back(
        {.groundMaterial = ground->material, .forwardStiffness = 0.5f, .sidewaysStiffness = 0.6f, .skidClip = &gravelSkid});
    struct Case {
        bool hooked;
        float forward;
        bool skidTaken;
    };
    float lane = 0;
    // The unhooked wheel ends at the material's own 0.5, the hooked one at 0.8 * 0.5 = 0.4.
    // Replacing the stiffness instead of scaling it would give 0.5 in both rows.
    for (const Case& c : {Case{false, 0.5f, true}, Case{true, 0.4f, false}}) {
        SCOPED_TRACE(c.hooked);
        const auto configure = [&](VehicleController& truck) { truck.settings = settings; };
        VehicleController* truck = c.hooked ? VehicleTest::Truck<VehicleController, BandWheel>({lane += 20, 0, 0}, configure)
                                            : VehicleTest::Truck<VehicleController>({lane += 20, 0, 0}, configure);
        Step(3);
        const WheelCollider& collider = *truck->RearLeftWheelCollider->wheelCollider;
        EXPECT_FLOAT_EQ(collider.forwardFriction.stiffness, c.forward);
        // The same in both cases, since the hook leaves the sideways stiffness alone.
        EXPECT_FLOAT_EQ(collider.sidewaysFriction.stiffness, 0.6f);
        // Compares the clip's address, so an equal clip from elsewhere would not count.
        EXPECT_EQ(truck->RearLeftWheelCollider->skidClip.get() == &gravelSkid, c.skidTaken);
    }
}

}  // namespace
}  // namespace vehicle_test
