/*
 * Checks the two halves of a free-look camera: axes that input moves over time, and a pose worked
 * out from the axis values. The first test runs frames and reads the axes back; the second sets
 * the values by hand and asks State directly, with no frame between.
 */
#include "engine/math/Quaternion.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/RigFixture.h"

namespace platform::camerarig {
namespace {

using engine::Quaternion;
using engine::Vector3;
using rig_testing::ExpectNear;

class FreeLookCameraTest : public testing_support::EngineTest {
protected:
    FreeLookCameraTest() {
        target = NewObject("Truck");
        target->transform().setPosition({100, 0, 0});
        camera = NewObject("FreeLook")->Add<FreeLookCamera>();
        camera->follow = &target->transform();
        camera->lookAt = &target->transform();
        // Height and radius of the top, middle and bottom orbit, met at vertical values 1, 0.5 and
        // 0.
        camera->orbits = {{{6, 2}, {2, 4}, {0, 6}}};
        Step();  // started, so every later frame moves the axes
    }

    engine::GameObject* target = nullptr;
    FreeLookCamera* camera = nullptr;
};

TEST_F(FreeLookCameraTest, TheAxesMoveByInputTimesMaximumSpeedEachSecond) {
    const struct {
        const char* name;
        // A member pointer lets one loop drive either axis.
        AxisState FreeLookCamera::*axis;
        AxisState start;
        float after;  // one second of frames
    } cases[] = {
        {"horizontal wraps past 360", &FreeLookCamera::xAxis, {300, 1, 90, 0, 360, true}, 30},
        {"horizontal wraps below 0", &FreeLookCamera::xAxis, {10, -1, 90, 0, 360, true}, 280},
        {"vertical stops at its top", &FreeLookCamera::yAxis, {0.5f, 1, 2, 0, 1, false}, 1},
    };
    for (const auto& c : cases) {
        camera->*c.axis = c.start;
        // 60 frames are one second: 300 + 90 = 390 wraps to 30, 10 - 90 = -80 wraps to 280, and
        // 0.5 + 2 is held at 1. The input is zeroed after the check so that this axis rests during
        // later cases.
        Step(60);
        EXPECT_NEAR((camera->*c.axis).value, c.after, 1e-3f) << c.name;
        (camera->*c.axis).inputValue = 0;
    }
}

TEST_F(FreeLookCameraTest, TheCameraSitsOnTheOrbitsAroundItsTargetAndLooksAtIt) {
    const struct {
        const char* name;
        float vertical;
        float horizontal;
        BindingMode binding;
        float targetYaw;
        Vector3 offset;  // from the target
    } cases[] = {
        {"middle orbit behind", 0.5f, 0, BindingMode::WorldSpace, 0, {0, 2, -4}},
        {"halfway to the top", 0.75f, 0, BindingMode::WorldSpace, 0, {0, 4, -3}},
        {"bottom, a quarter round", 0, 90, BindingMode::WorldSpace, 0, {-6, 0, 0}},
        {"turns with the target", 0.5f, 0, BindingMode::LockToTarget, 90, {-4, 2, 0}},
        {"world space ignores its turn", 0.5f, 0, BindingMode::WorldSpace, 90, {0, 2, -4}},
    };
    for (const auto& c : cases) {
        // At 0.75 the height is midway between 2 and 6 and the radius midway between 4 and 2,
        // giving (0, 4, -3). A horizontal 90 turns the bottom orbit's (0, 0, -6) to (-6, 0, 0).
        camera->yAxis.value = c.vertical;
        camera->xAxis.value = c.horizontal;
        camera->bindingMode = c.binding;
        target->transform().setRotation(Quaternion::Euler(0, c.targetYaw, 0));
        const auto state = camera->State();
        SCOPED_TRACE(c.name);
        ExpectNear(state.position, target->transform().position() + c.offset);
        ExpectNear(state.rotation * Vector3::forward(), (-c.offset).Normalized());
    }
}

}  // namespace
}  // namespace platform::camerarig
