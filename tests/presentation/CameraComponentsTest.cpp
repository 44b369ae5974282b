/*
 * Tests four small camera components, each on objects made for the test: the wait for a fade, a
 * sign that turns to the camera, a free-flying camera and a pivot with limited pitch. Input comes
 * from simulated axes and keys, and time from stepping frames. Time scale and input are shared
 * state, so they are set back after use.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "presentation/CameraActivator.h"
#include "presentation/CameraRotateAroundObject.h"
#include "presentation/FlyCam.h"
#include "presentation/LookAtCameraDistance.h"
#include "support/EngineTest.h"

namespace camera_components_testing {
namespace {

class CameraComponentsTest : public testing_support::EngineTest {
protected:
    // The time scale is global and would otherwise stay at the last case's value, even 0, for
    // whatever runs next.
    ~CameraComponentsTest() override { engine::Time::setTimeScale(1); }
};

TEST_F(CameraComponentsTest, TheFadeWaitCallsBackAfterItsRealTimeAlsoWhilePaused) {
    struct Case {
        float duration, delay;
        double timeScale;
    };
    // Duration and delay add up to 0.5 s in each row, so the same two checks at 0.45 s and 0.55 s
    // fit them all. The rows with scale 0 would never finish if the wait ran on game time.
    for (const Case& c : {Case{0.5f, 0, 0}, Case{0.5f, 0, 1}, Case{0.2f, 0.3f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.delay << " " << c.timeScale);
        engine::Time::setTimeScale(c.timeScale);
        Step();
        bool called = false;
        engine::Task<> wait = Jov::CameraActivator::WaitCameraForFade(c.duration, c.delay, [&] { called = true; });
        StepSeconds(0.45);
        EXPECT_FALSE(called) << "not before half a second";
        StepSeconds(0.1);
        EXPECT_TRUE(called);
        EXPECT_TRUE(wait.IsDone());
    }
}

TEST_F(CameraComponentsTest, AnObjectTurnsToTheMainCameraOnlyWithinTwoHundredMetres) {
    engine::GameObject* cameraObject = NewObject("MainCamera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->Add<engine::Camera>();
    // 199 and 200 pin the limit down: the distance must be below 200, and a sign at exactly 200
    // stays as it is.
    for (float distance : {150.f, 199.f, 200.f, 250.f}) {
        engine::GameObject* sign = NewObject("Sign");
        sign->transform().setPosition({distance, 0, 0});  // the camera stands at the origin, to its left
        sign->Add<Jov::LookAtCameraDistance>();
        StepSeconds(5);
        // The camera lies towards -x from the sign, while an unturned sign looks along z and has
        // an x of 0.
        const bool turned = sign->transform().forward().x < -0.99f;
        EXPECT_EQ(turned, distance < 200) << distance;
        engine::World::Destroy(sign);
    }
}

TEST_F(CameraComponentsTest, TheFlyCamPitchStopsAtNinetyAndShiftWinsOverControl) {
    engine::GameObject* object = NewObject("FlyCam");
    auto* fly = object->Add<Jov::FlyCam>();
    Step();
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked);
    for (float input : {1.f, -1.f}) {
        engine::Input::Test::SetAxis("Mouse Y", input);
        StepSeconds(2);
        // The match is exact because the angle is cut off at the limit; two seconds of input must
        // not carry it past 90 either way.
        EXPECT_EQ(fly->rotationY, 90 * input);
    }
    engine::Input::Test::SetAxis("Mouse Y", 0);

    struct Case {
        bool shift, control;
        float factor;
    };
    // Back to level, so the flight measured below starts from a neutral view.
    fly->rotationY = 0;
    engine::Input::Test::SetAxis("Vertical", 1);
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 3}, Case{false, true, 0.25f}, Case{true, true, 3}}) {
        if (c.shift) engine::Input::Test::PressKey(engine::Key::Shift);
        if (c.control) engine::Input::Test::PressKey(engine::Key::Control);
        const engine::Vector3 before = object->transform().position();
        Step();
        const float moved = (object->transform().position() - before).Magnitude();
        // The base speed is 10 units a second. A frame of 1/60 s thus moves about 0.167 plain, 0.5
        // with shift and 0.042 with control; both keys together give the 0.5 of shift.
        EXPECT_NEAR(moved, 10 * c.factor * static_cast<float>(kFrame), 1e-3f) << c.shift << c.control;
        // Keys stay down until released, and a shift left over would win in the next row.
        engine::Input::Test::ReleaseKey(engine::Key::Shift);
        engine::Input::Test::ReleaseKey(engine::Key::Control);
    }
    engine::Input::Test::SetAxis("Vertical", 0);
}

TEST_F(CameraComponentsTest, TheRotatedPivotSettlesBetweenFourAndFiftyDegreesOfPitch) {
    struct Case {
        float pitch;
        float low, high;  // where the pitch settles
    };
    // Pitches of 80 and 60 come down to just under 50, and 20 is within the limits and stays. 300
    // is the same as -60, so it rises towards the lower limit and has to be read as a negative
    // angle rather than a large one.
    for (const Case& c : {Case{80, 49.5f, 50}, Case{60, 49.5f, 50}, Case{300, 0, 4}, Case{20, 19.9f, 20.1f}}) {
        engine::GameObject* pivot = NewObject("Pivot");
        pivot->transform().setRotation(engine::Quaternion::Euler(c.pitch, 0, 0));
        auto* rotate = pivot->Add<Jov::CameraRotateAroundObject>();
        rotate->b = NewObject("Shown");
        StepSeconds(5);
        const float pitch = pivot->transform().eulerAngles().x;
        EXPECT_GE(pitch, c.low) << c.pitch;
        EXPECT_LE(pitch, c.high) << c.pitch;
        engine::World::Destroy(pivot);
    }
}

}  // namespace
}  // namespace camera_components_testing
