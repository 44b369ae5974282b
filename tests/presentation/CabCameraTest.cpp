/*
 * Tests the view from inside the cab, on top of the camera fixture's complete drive. Each test
 * first enters the cab, then either sets the steering on the truck's controller or sends
 * look-around drags through the UI events. It reads the result as angles of the main camera or of
 * the look-around pivot.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "presentation/CameraFixture.h"

namespace camera_testing {
namespace {

using Jov::JovCameraTypeGame;

class CabCameraTest : public CameraFixture {
protected:
    // The drive has to be under way before the camera is switched; a single change then leads to
    // the inside view.
    void EnterCab() {
        truck = StartDrive();
        Jov::Events::UIGamePlay::ChangeCamera.Call();
        ASSERT_EQ(cameras->ActiveCameraTypeGame(), JovCameraTypeGame::Inside);
        StepSeconds(0.3);  // the look-ahead turn of the entry is over
    }

    // Maps the angle to -180..180, so a slight turn to the left reads as -1 and not 359.
    float CameraYaw() const {
        return engine::Mathf::DeltaAngle(0, cameras->mainCamera->transform().localEulerAngles().y);
    }

    std::shared_ptr<Jov::TruckPool> truck;
};

TEST_F(CabCameraTest, FullSteeringTurnsTheViewTowardsTwelveDegreesAtTwoPercentAFrameAndBack) {
    EnterCab();
    Jov::VehicleController* controller = truck->RCC.get();
    controller->steerInput = 1;
    controller->_steerInput = 1;
    Step();
    // Each frame covers 2% of the remaining way: 12 * 0.02 = 0.24 degrees in the first. After 300
    // more, 0.98 to the 300th leaves about 0.03 degrees.
    EXPECT_NEAR(CameraYaw(), 12 * 0.02f, 0.05f);
    Step(300);
    EXPECT_NEAR(CameraYaw(), 12, 0.1f);

    controller->steerInput = 0;
    controller->_steerInput = 0;
    Step();
    EXPECT_NEAR(CameraYaw(), 12 * 0.98f, 0.1f) << "back the same way";
    Step(300);
    EXPECT_NEAR(CameraYaw(), 0, 0.1f);
}

TEST_F(CabCameraTest, ALookAroundDragBelowTheThresholdMovesNothing) {
    EnterCab();
    struct Case {
        bool customize;
        engine::Vector2 drag;
        float pitch;  // change of the look-around pivot's angles, degrees
        float yaw;
    };
    // Normal drags count somewhere between 0.19 and 0.5, customizing ones already between 0.019
    // and 0.03. An upward drag lowers the pitch angle.
    for (const Case& c : {Case{false, {0.19f, 0.19f}, 0, 0}, Case{false, {0.5f, 0}, 0, 0.5f},
                          Case{false, {0, 0.5f}, -0.5f, 0}, Case{false, {0.5f, 0.5f}, -0.5f, 0.5f},
                          Case{true, {0.019f, 0.019f}, 0, 0}, Case{true, {0.03f, 0}, 0, 0.03f}}) {
        SCOPED_TRACE(testing::Message() << c.customize << " " << c.drag.x << "," << c.drag.y);
        engine::Transform& pivot = cameras->lookAroundParent->transform();
        // The pivot keeps the turns of earlier cases, so only the change is compared.
        const engine::Vector3 before = pivot.localEulerAngles();
        if (c.customize)
            Jov::Events::UIGamePlay::CustomizeInteriorCameraRotated.Call(c.drag);
        else
            Jov::Events::UIGamePlay::InteriorCameraRotated.Call(c.drag);
        StepSeconds(0.1);
        const engine::Vector3 after = pivot.localEulerAngles();
        EXPECT_NEAR(engine::Mathf::DeltaAngle(before.x, after.x), c.pitch, 1e-3f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(before.y, after.y), c.yaw, 1e-3f);
    }
}

}  // namespace
}  // namespace camera_testing
