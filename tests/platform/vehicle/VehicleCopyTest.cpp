/*
 * Checks that vehicle parts work with the objects of their own hierarchy. One test clones the
 * fixture's truck, follows the references of the clone and then drives it beside the original. The
 * other gives a trailer a child transform and reads the resulting centre of mass from its body.
 */
#include <gtest/gtest.h>

#include "engine/resources/BuiltIn.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleTrailer.h"
#include "platform/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using platform::vehicle::VehicleChassis;
using platform::vehicle::VehicleTrailer;
using platform::vehicle::VehicleWheel;

class VehicleCopyTest : public VehicleFixture {};

TEST_F(VehicleCopyTest, ACopiedTruckDrivesOnItsOwnWheelsChassisAndBody) {
    car->maxspeed = 77;
    engine::GameObject* copy =
        engine::BuiltIn::Instantiate(&car->gameObject(), engine::Vector3{10, 0, 0}, engine::Quaternion::identity());
    auto* copied = copy->Get<VehicleController>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->maxspeed, 77);
    // Plain values may be copied as they are, but object references have to lead into the clone;
    // one left on the original would make the two trucks share a part.
    EXPECT_TRUE(copied->chassis->IsUnder(*copy));
    EXPECT_EQ(copied->rigid.get(), copy->Get<engine::Rigidbody>());
    EXPECT_EQ(copied->chassis->Get<VehicleChassis>()->mainRigid.get(), copied->rigid.get());
    ASSERT_EQ(copied->AllWheels().size(), 4u);
    for (VehicleWheel* wheel : copied->AllWheels()) {
        EXPECT_TRUE(wheel->gameObject().IsUnder(*copy));
        EXPECT_EQ(&wheel->wheelCollider->gameObject(), &wheel->gameObject());
        ASSERT_TRUE(wheel->wheelModel);
        EXPECT_TRUE(wheel->wheelModel->gameObject().IsUnder(*copy));
    }

    copied->StartEngine();
    VehicleTest::Hold(*copied, {.gas = 1}, 60);
    EXPECT_GT(copied->speed, 5);
    // Catches a clone that pushes the original through a reference the checks above do not follow.
    EXPECT_LT(car->speed, 0.01f) << "the original stands still";
}

TEST_F(VehicleCopyTest, ATrailerTakesItsCentreOfMassFromItsTransform) {
    engine::GameObject* trailer = NewObject("Trailer");
    trailer->transform().setPosition({5, 0, 0});
    auto* body = trailer->Add<engine::Rigidbody>();
    engine::GameObject* mass = engine::GameObject::Create("COM", trailer);
    mass->transform().setLocalPosition({0, 0.7f, -1.5f});
    trailer->Add<VehicleTrailer>()->centreOfMass = &mass->transform();
    Step(1);
    // The trailer stands at x = 5, so an expected x of 0 shows that the centre is stored in the
    // body's local space.
    EXPECT_NEAR(engine::Vector3::Distance(body->centreOfMass, {0, 0.7f, -1.5f}), 0, 1e-5f);
}

}  // namespace
}  // namespace vehicle_test
