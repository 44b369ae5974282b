/*
 * Exercises the animator as a state machine moved on by frame steps: parameters trigger
 * transitions, state time advances with the speed, and clip events call a named operation on a
 * component of the same object. The fixture builds one controller with three states and one object
 * carrying a Door and an Animator. Tests that need other events or layers edit the controller's
 * data in place and then set the controller again, which starts the animator over from its
 * defaults. Further tests cover the inverse-kinematics pass, copying an object and the tween of a
 * rig's weight.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IIkPassHandler.h"
#include "engine/animation/Rig.h"
#include "engine/resources/BuiltIn.h"
#include "engine/timed/TimedCalls.h"
#include "support/EngineTest.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::IkGoal;
using engine::Quaternion;

// Counts the door operations the clips' animation events call.
class Door : public engine::Component {
public:
    Door() {
        // The static local makes the registration run once, however many doors are created, and it
        // is in place before a clip event can reach the first of them.
        static const bool registered = [] {
            engine::TimedCalls::Register<Door>("OpenDoor", &Door::OpenDoor);
            return true;
        }();
        (void)registered;
    }
    void OpenDoor() { ++opened; }
    int opened = 0;
    ENGINE_COPYABLE(engine::Component);
};

// Poses the hands from inside the inverse-kinematics pass, as a seated driver's component does.
class HandPoser : public engine::Component, public engine::IIkPassHandler {
public:
    // Records the layer of each call, then sets values that are partly out of range, so the test
    // can read back what the animator made of them.
    void OnIkPass(int layer) override {
        layers.push_back(layer);
        auto* animator = Get<engine::Animator>();
        // Far from unit length: the magnitude is the square root of 168590, about 410.6, so the
        // animator has to scale it down.
        animator->SetIkRotation(IkGoal::RightHand, Quaternion{350, 117, 180, 1});
        // A zero quaternion has no direction and cannot be normalised; the test expects the
        // identity in its place.
        animator->SetIkRotation(IkGoal::LeftHand, Quaternion{0, 0, 0, 0});
        animator->SetIkPositionWeight(IkGoal::RightHand, 1);
        animator->SetIkRotationWeight(IkGoal::RightHand, 0.25f);
        animator->SetLookAtWeight(3);
    }
    std::vector<int> layers;
};

// Idle (looping, 1 s) -> EnterCar (2 s, opens the door at 0.9) -> SitCar, each on its trigger.
std::unique_ptr<AnimatorController> HitchhikerController() {
    auto controller = std::make_unique<AnimatorController>("Hitchhiker");
    // An entry has room for a float, an int and a bool default, and the one that fits its kind
    // counts: Speed starts at 0.25 and status at 2.
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 0.25f, 0, false},
                              {"EnterCar", AnimatorParameterType::Trigger, 0, 0, false},
                              {"SitCar", AnimatorParameterType::Trigger, 0, 0, false},
                              {"status", AnimatorParameterType::Int, 0, 2, false},
                              {"walking", AnimatorParameterType::Bool, 0, 0, true}};
    engine::AnimatorLayer base;
    base.name = "Base";
    // Event times are fractions of the clip, not seconds: 0.9 of the 2 s EnterCar clip is reached
    // after 1.8 s.
    base.states = {{"Idle", 1, true, {}}, {"EnterCar", 2, false, {{0.9f, "OpenDoor"}}}, {"SitCar", 4, true, {}}};
    base.transitions = {{"Idle", "EnterCar", {{"EnterCar", AnimatorConditionMode::If, 0}}, 0.1f},
                        {"EnterCar", "SitCar", {{"SitCar", AnimatorConditionMode::If, 0}}, 0.1f}};
    controller->layers.push_back(base);
    return controller;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    // The animator is handed a plain pointer while the fixture keeps ownership, which is what lets
    // a test change the layers through controller.
    AnimatorTest() : controller(HitchhikerController()) {
        engine::GameObject* person = NewObject("Hitchhiker");
        door = person->Add<Door>();
        animator = person->Add<engine::Animator>();
        animator->setController(controller.get());
    }
    // Measured in clip lengths, so 1 is one full pass; a state that does not loop goes on counting
    // beyond 1.
    float StateTime() const { return animator->CurrentState().normalizedTime(); }

    std::unique_ptr<AnimatorController> controller;
    Door* door = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerTakesOneTransitionAndTheClipEventCallsTheOperationOnce) {
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    animator->SetTrigger("EnterCar");
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("EnterCar"));
    EXPECT_FALSE(animator->GetBool("EnterCar")) << "the transition uses the trigger up";

    // No transition leaves EnterCar on this trigger: it waits, set, until reset.
    animator->SetTrigger("EnterCar");
    Step(10);
    EXPECT_TRUE(animator->CurrentState().IsName("EnterCar"));
    EXPECT_TRUE(animator->GetBool("EnterCar"));
    animator->ResetTrigger("EnterCar");
    EXPECT_FALSE(animator->GetBool("EnterCar"));

    // Stops at the first frame at or past 0.9, so the event has just been passed when the door is
    // checked.
    ASSERT_TRUE(StepUntil([&] { return StateTime() >= 0.9f; }));
    EXPECT_EQ(door->opened, 1);
    StepSeconds(3);  // the clip ends and does not repeat
    EXPECT_EQ(door->opened, 1);
    // Three seconds add 1.5 lengths of the 2 s clip, which takes the time well past 1 although the
    // clip has ended.
    EXPECT_GT(StateTime(), 1.0f);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheStateAndItsEvents) {
    // Starts just short of the event at 0.9, so the event is still ahead and would fire soon if
    // time moved.
    animator->Play("EnterCar", 0, 0.8f);
    animator->setSpeed(0);
    Step(120);
    EXPECT_FLOAT_EQ(StateTime(), 0.8f);
    EXPECT_EQ(door->opened, 0);

    animator->setSpeed(1);
    // Half a second of a 2 s clip adds 0.25, which moves the time from 0.8 to 1.05 and across the
    // event.
    StepSeconds(0.5);
    EXPECT_EQ(door->opened, 1);
}

TEST_F(AnimatorTest, LoopingStatePassesItsEventsOnEveryCycleInTimeOrder) {
    // Listed out of time order on purpose; the state at index 0 is Idle, a looping clip of 1 s.
    controller->layers[0].states[0].events = {{0.5f, "OpenDoor"}, {0.0f, "OpenDoor"}};
    animator->setController(controller.get());
    runtime().StepFrames(10, 0.25);  // 2.5 s: passes 0, 0.5, 1, 1.5, 2, 2.5
    EXPECT_EQ(door->opened, 6);
    const auto& fired = engine::Animator::Test::FiredEvents(*animator);
    // Asserted, not just expected, because front() on an empty list would be undefined.
    ASSERT_EQ(fired.size(), 6u);
    EXPECT_EQ(fired.front().state, "Idle");
}

TEST_F(AnimatorTest, UnknownEventNamesAndStatesLogAndChangeNothing) {
    controller->layers[0].states[0].events = {{0.5f, "NoSuchOperation"}};
    animator->setController(controller.get());
    // Long enough to pass the event at 0.5 once, too short for a second cycle.
    StepSeconds(0.6);
    EXPECT_TRUE(log().Contains("NoSuchOperation"));
    EXPECT_EQ(door->opened, 0);
    // The event counts as fired even though no operation answers to its name.
    ASSERT_EQ(engine::Animator::Test::FiredEvents(*animator).size(), 1u);

    const float before = StateTime();
    animator->Play("Dancing");
    animator->CrossFade("Dancing", 0.2f);
    // One warning comes from Play and one from CrossFade.
    EXPECT_EQ(log().Count("no state \"Dancing\"", engine::LogType::Warning), 2);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(StateTime(), before);
}

TEST_F(AnimatorTest, CrossFadeReportsTheNewStateFromItsStartOffset) {
    // The new state is reported straight away, without a step, although the fade has only begun.
    animator->CrossFade("SitCar", 0.1f, -1, 0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("SitCar"));
    EXPECT_FLOAT_EQ(StateTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->CurrentState().length(), 4.0f);
    // One second is a quarter of the clip, so the time goes from the offset 0.5 to 0.75.
    runtime().StepFrames(4, 0.25);  // 1 s of a 4 s clip
    EXPECT_FLOAT_EQ(StateTime(), 0.75f);
}

TEST_F(AnimatorTest, ParametersReadAsEveryKindAndUnknownNamesChangeNothing) {
    // FNV-1a of "Speed": a fixed value, so every run (and every peer) computes the same hash.
    EXPECT_EQ(engine::Animator::HashName("Speed"), static_cast<int>(0x0a6b8020u));
    // A parameter can be read by the hash of its name as well as by the name itself.
    EXPECT_FLOAT_EQ(animator->GetFloat(engine::Animator::HashName("Speed")), 0.25f);

    animator->SetFloat("Speed", 1.5f);
    animator->SetInteger("status", 7);
    animator->SetBool("walking", false);
    struct Case {
        const char* name;
        float asFloat;
        int asInt;
        bool asBool;
    };
    // A float read as an int loses its fraction (1.5 gives 1), a number other than zero reads as
    // true, and false reads as 0.
    const Case cases[] = {{"Speed", 1.5f, 1, true}, {"status", 7, 7, true}, {"walking", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(animator->GetFloat(c.name), c.asFloat);
        EXPECT_EQ(animator->GetInteger(c.name), c.asInt);
        EXPECT_EQ(animator->GetBool(c.name), c.asBool);
    }
    animator->SetFloat("status", 4.9f);  // stored as the parameter's own kind
    EXPECT_EQ(animator->GetInteger("status"), 4);

    // Misspelt on purpose. The set logs a warning, a read gives 0, and the list still holds five
    // parameters, so no new one was added.
    animator->SetFloat("Spede", 9);
    EXPECT_EQ(log().Count("no parameter \"Spede\"", engine::LogType::Warning), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Spede"), 0.0f);
    ASSERT_EQ(animator->parameters().size(), 5u);
    EXPECT_EQ(animator->parameters()[3].name, "status");

    animator->setController(controller.get());  // a swap starts over from the defaults
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
    EXPECT_EQ(animator->GetInteger("status"), 2);
}

TEST_F(AnimatorTest, IkPassRunsPerIkLayerAndNormalisesGoalRotations) {
    engine::AnimatorLayer upper;
    upper.name = "Upper";
    // This layer has index 1 and asks for the pass; the base layer does not, which is why two
    // steps record 1 twice and no 0.
    upper.ikPass = true;
    upper.states = {{"Hold", 1, true, {}}};
    controller->layers.push_back(upper);
    animator->setController(controller.get());
    // Goes on the animator's own object, because the poser looks the animator up there with Get.
    auto* poser = animator->gameObject().Add<HandPoser>();
    Step(2);
    EXPECT_EQ(poser->layers, (std::vector<int>{1, 1})) << "once per update, for the IK layer only";

    const Quaternion given{350, 117, 180, 1};
    const Quaternion read = animator->IkRotation(IkGoal::RightHand);
    EXPECT_NEAR(read.Magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(read, given.Normalized());
    // As read has unit length, this quotient is the cosine of the angle between the two; 1 means
    // scaling left the direction alone.
    EXPECT_NEAR(Quaternion::Dot(read, given) / given.Magnitude(), 1.0f, 1e-5f) << "same direction";
    EXPECT_EQ(animator->IkRotation(IkGoal::LeftHand), Quaternion::identity()) << "a zero rotation is none";
    EXPECT_FLOAT_EQ(animator->IkPositionWeight(IkGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(animator->IkRotationWeight(IkGoal::RightHand), 0.25f);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 1.0f) << "weights are clamped";

    poser->setEnabled(false);
    Step();
    // Still the two entries from before: a disabled handler is left out of the pass.
    EXPECT_EQ(poser->layers.size(), 2u);
}

TEST_F(AnimatorTest, ACopyKeepsTheControllerAndSettingsButStartsAfresh) {
    // Speed and root motion are settings and carry over to the copy. The parameter value and the
    // playing state set below belong to the running animator, so the copy is back at 0.25 and in
    // Idle.
    animator->setSpeed(0.5f);
    animator->applyRootMotion = false;
    animator->SetFloat("Speed", 1);
    animator->Play("SitCar", 0, 0.5f);
    engine::GameObject* copy = engine::BuiltIn::Instantiate(&animator->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->Get<engine::Animator>();
    // The same pointer: both animators share one controller, so a change to its data concerns
    // both.
    EXPECT_EQ(copied->controller(), controller.get());
    EXPECT_FLOAT_EQ(copied->speed(), 0.5f);
    EXPECT_FALSE(copied->applyRootMotion);
    EXPECT_TRUE(copied->CurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(copied->GetFloat("Speed"), 0.25f);
}

TEST_F(AnimatorTest, RigWeightIsClampedAndTweens) {
    auto* rig = NewObject("Rig")->Add<engine::Rig>();
    rig->setWeight(-2);
    EXPECT_FLOAT_EQ(rig->weight(), 0.0f);
    rig->WeightTo(1, 0.5f);
    StepSeconds(0.25);
    // Strict bounds rather than an exact half, so the check does not depend on the shape of the
    // tween.
    EXPECT_GT(rig->weight(), 0.0f);
    EXPECT_LT(rig->weight(), 1.0f);
    // Brings the total to 0.55 s, past the 0.5 s tween, so the weight must have landed on its
    // target.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rig->weight(), 1.0f);
}

}  // namespace
