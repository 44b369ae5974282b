/*
 * Checks how a brain picks one virtual camera by priority and carries its pose and field of view
 * over to the main camera, by blend or by cut. The fixture sets up two still cameras; a test
 * changes priorities, blend settings or enabled flags, runs frames with Step and reads the result
 * through Shown. The brain acts on a change during a frame, so a Step stands between each change
 * and its check. A frame lasts 1/60 s, and the frame counts below are chosen from that.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "platform/camerarig/RigFixture.h"

namespace platform::camerarig {
namespace {

using engine::Quaternion;
using engine::Vector3;
using rig_testing::ExpectNear;

// Moves its object in the after-frame calls, as a late follow step of the game would.
class LateMover : public engine::Component {
public:
    Vector3 to;
    void OnAfterFrame() override { transform().setPosition(to); }
};

class CameraBrainTest : public rig_testing::RigFixture {
protected:
    CameraBrainTest() {
        first = StillCamera("First", 10, {0, 0, 0}, 40);
        second = StillCamera("Second", 0, {10, 0, 0}, 80);
        // The two cameras differ in position, lens and rotation, so a value the blend left out
        // would show.
        second->transform().setRotation(Quaternion::Euler(0, 90, 0));
        Step();
    }

    // How far along from the first camera's pose to the second's the main camera is.
    float Progress() const { return Shown().x / 10; }

    // Live at the start with 10 against 0; tests raise the second to 20 to take over.
    VirtualCamera* first = nullptr;
    VirtualCamera* second = nullptr;
};

TEST_F(CameraBrainTest, TheHighestPriorityIsShownOnceEveryOtherAfterFrameCallHasRun) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    ExpectNear(Shown(), {0, 0, 0});
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 40);
    EXPECT_FALSE(brain->IsBlending());

    // Made after the brain, so in creation order it would run later: the brain must still see where it put
    // the camera this frame.
    auto* mover = first->gameObject().Add<LateMover>();
    mover->to = {0, 5, 0};
    // Stops in the very frame the mover first acts. Had the brain run before it, Shown would still
    // be the origin here.
    ASSERT_TRUE(StepUntil([&] { return first->transform().position().y == 5; }));
    ExpectNear(Shown(), {0, 5, 0});
}

TEST_F(CameraBrainTest, ANewLiveCameraIsBlendedToByTheEasedFractionInGameTime) {
    brain->defaultBlend = {BlendStyle::EaseIn, 0.3f};
    second->priority = 20;
    Step();
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    EXPECT_EQ(brain->ActiveBlend()->from(), first);
    EXPECT_EQ(brain->ActiveBlend()->to(), second);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->duration(), 0.3f);
    ExpectNear(Shown(), {0, 0, 0});  // the frame it starts shows where it starts from

    // 9 frames of 1/60 s are 0.15 s of the 0.3 s. The expected fraction comes from the same blend
    // definition, so the checks hold for its curve: at a fraction f the view is 40 + 40f degrees
    // and the turn 90f.
    Step(9);  // halfway
    EXPECT_NEAR(brain->ActiveBlend()->elapsed(), 0.15f, 1e-4f);
    const float eased = brain->defaultBlend.Fraction(0.15);
    EXPECT_GT(Progress(), 0);
    EXPECT_LT(Progress(), 0.5f) << "ease-in starts slowly";
    EXPECT_NEAR(Progress(), eased, 1e-4f);
    EXPECT_NEAR(mainCamera->fieldOfView, 40 + 40 * eased, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(mainObject->transform().rotation(), Quaternion::identity()), 90 * eased, 0.05f);

    // 30 frames are 0.5 s, more than the 0.15 s left, so a blend that ignored the time scale would
    // have ended.
    engine::Time::setTimeScale(0);
    Step(30);
    EXPECT_NEAR(Progress(), eased, 1e-4f) << "a paused game holds the blend";
    EXPECT_TRUE(brain->IsBlending());

    engine::Time::setTimeScale(1);
    Step(9);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Shown(), {10, 0, 0});
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 80);
}

TEST_F(CameraBrainTest, ACutMovesTheMainCameraInTheSameFrame) {
    // Each case has a single reason to cut: the style despite a time of 2, or the time despite an
    // easing style.
    const struct {
        const char* name;
        BlendDefinition blend;
    } cases[] = {
        {"style cut", {BlendStyle::Cut, 2}},
        {"time 0", {BlendStyle::EaseInOut, 0}},
    };
    for (const auto& c : cases) {
        brain->defaultBlend = c.blend;
        // Flips the second camera's priority between 20 and 0 around the first one's 10, so each
        // case really changes the live camera: to the second, then back to the first.
        second->priority = second->priority == 20 ? 0 : 20;
        Step();
        VirtualCamera* live = second->priority == 20 ? second : first;
        EXPECT_EQ(brain->ActiveVirtualCamera(), live) << c.name;
        EXPECT_FALSE(brain->IsBlending()) << c.name;
        ExpectNear(Shown(), live->transform().position());
    }
}

TEST_F(CameraBrainTest, ABlendStartsFromWhatTheMainCameraShowsNow) {
    // Something else drives the main camera while the brain is off, and the brain leaves it there.
    brain->setEnabled(false);
    mainObject->transform().setPosition({-10, 0, 0});
    Step();
    ExpectNear(Shown(), {-10, 0, 0});

    brain->defaultBlend = {BlendStyle::Linear, 1};
    second->priority = 20;
    brain->setEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return brain->IsBlending(); }));
    ExpectNear(Shown(), {-10, 0, 0});
    // 30 frames are half of the 1 s blend. One frame covers 20 / 60, about 0.33 m, so the 0.02
    // tolerance still catches a blend that is a frame off.
    Step(30);
    ExpectNear(Shown(), {0, 0, 0}, 0.02f);  // halfway from -10 to 10

    // Ended halfway, the blend gives way to the live camera's full pose in the next frame.
    CameraBrain::Test::EndBlend(*brain);
    Step();
    ExpectNear(Shown(), {10, 0, 0});
}

TEST_F(CameraBrainTest, OnlyAnEnabledCameraOnAnActiveObjectIsLive) {
    const struct {
        const char* name;
        std::function<void(VirtualCamera&)> sideline;
    } cases[] = {
        {"disabled", [](VirtualCamera& c) { c.setEnabled(false); }},
        {"object inactive", [](VirtualCamera& c) { c.gameObject().SetActive(false); }},
        {"parent inactive",
         [](VirtualCamera& c) {
             engine::GameObject* parent = engine::GameObject::Create("Parent");
             c.gameObject().SetParent(parent);
             parent->SetActive(false);
         }},
    };
    brain->defaultBlend = {BlendStyle::Cut, 0};
    for (const auto& c : cases) {
        VirtualCamera* top = StillCamera(std::string("Top ") + c.name, 100, {0, 50, 0}, 60);
        // Taken out before any frame runs, so the priority of 100 never gets a chance to win. In
        // the last case the camera and its own object stay switched on and only the parent is off.
        c.sideline(*top);
        Step(2);
        EXPECT_EQ(brain->ActiveVirtualCamera(), first) << c.name;
        ExpectNear(Shown(), {0, 0, 0});
    }
}

TEST_F(CameraBrainTest, OfEqualPrioritiesTheOneEnabledLastIsLive) {
    brain->defaultBlend = {BlendStyle::Cut, 0};
    second->priority = 10;  // enabled after the first when both were made
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    // Off and on again with no frame between and no priority changed, so only the order of
    // enabling can explain the switch.
    first->setEnabled(false);
    first->setEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
}

}  // namespace
}  // namespace platform::camerarig
