/*
 * Checks where the chase camera sits in the hierarchy when a truck is switched off, and how it
 * trails the truck while driving. The first test builds a fresh truck per case in a lane of its
 * own. The second hands the fixture's own truck to the camera and lets frames pass between changes
 * of heading and direction.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using platform::vehicle::ChaseCamera;

class ChaseCameraTest : public VehicleFixture {};

TEST_F(ChaseCameraTest, DisablingTheControllerWithControlMovesOnlyACameraBelowTheTruckToTheTop) {
    struct Case {
        bool underTruck;
        bool canControl;
        bool deactivate;  // the whole truck rather than its controller
        bool moved;
    };
    float lane = 0;
    for (const Case& c : {Case{true, true, false, true}, Case{true, true, true, true}, Case{true, false, false, false},
                          Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.underTruck << c.canControl << c.deactivate);
        // The lane grows before it is used, so the cases stand at x = 20, 40, 60 and 80, clear of
        // each other.
        auto* truck = VehicleTest::Truck<RecordingController>({lane += 20, 0, 0});
        engine::GameObject* rig = NewObject("Rig");
        engine::GameObject* parent = c.underTruck ? truck->chassis.get() : rig;
        auto* camera = engine::GameObject::Create("Main Camera", parent)->Add<ChaseCamera>();
        truck->canControl = c.canControl;
        if (c.deactivate)
            truck->gameObject().SetActive(false);
        else
            truck->setEnabled(false);
        EXPECT_EQ(camera->gameObject().parent(), c.moved ? nullptr : parent);
        // A camera still parented to a deactivated truck would be inactive with it, so this shows
        // that it got out.
        if (c.moved) {
            EXPECT_TRUE(camera->gameObject().activeInHierarchy());
        }
    }
}

TEST_F(ChaseCameraTest, FollowsBehindTheTargetWithItsYawDampedAndTurnedRoundInReverse) {
    engine::GameObject* cameraObject = NewObject("Main Camera");
    auto* camera = cameraObject->Add<ChaseCamera>();
    car->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
    camera->SetPlayerCar(car->gameObject());
    Step(1);
    const engine::Vector3 target = car->transform().position();
    EXPECT_NEAR(camera->currentYaw, 90, 1e-3f);
    // A yaw of 90 degrees faces +x, so behind the truck means a smaller x and the same z.
    EXPECT_NEAR(cameraObject->transform().position().x, target.x - camera->followDistance, 1e-3f);
    EXPECT_NEAR(cameraObject->transform().position().z, target.z, 1e-3f);
    EXPECT_GT(cameraObject->transform().forward().x, 0.9f) << "looking at the truck";

    car->transform().setRotation(engine::Quaternion::identity());
    Step(1);
    EXPECT_GT(camera->currentYaw, 80) << "a turn is followed gradually";
    Step(180);
    EXPECT_NEAR(camera->currentYaw, 0, 1);

    car->direction = -1;
    Step(180);
    // DeltaAngle takes 180 and -180 as the same heading; a plain difference could be off by 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(camera->currentYaw, 180), 0, 1);
}

}  // namespace
}  // namespace vehicle_test
