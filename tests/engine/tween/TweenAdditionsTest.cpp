/*
 * Checks the parts of the tween library that go beyond a single plain tween: control by id,
 * sequences, shakes and punches, rotation about z, and the TweenAnimation component. Each test
 * starts a tween on a new object's transform, steps the clock to a chosen moment and reads the
 * transform back. Rewinding and restarting change the transform within the call itself, so several
 * checks follow them without a step between. Linear easing is set where a half-way value is
 * compared, to make it plain arithmetic.
 */
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "support/EngineTest.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

class TweenAdditionsTest : public testing_support::EngineTest {
protected:
    Transform& NewTransform() { return NewObject("moved")->transform(); }
};

TEST_F(TweenAdditionsTest, RewindingAndReplayingByIdStartsAgainFromTheStartValue) {
    Transform& t = NewTransform();
    Tween::MoveLocal(&t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetId("GasUp");
    StepSeconds(0.5);
    ASSERT_NEAR(t.localPosition().x, 5, 0.2);

    // The calls by id return how many tweens they reached, here one, and 0 for an id that no tween
    // carries.
    EXPECT_EQ(Tween::RewindById("GasUp"), 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0) << "back at the start value";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0) << "a rewound tween waits";
    EXPECT_EQ(Tween::PlayById("GasUp"), 1);
    StepSeconds(0.25);
    EXPECT_NEAR(t.localPosition().x, 2.5, 0.2);

    EXPECT_EQ(Tween::PauseById("GasUp"), 1);
    const float paused = t.localPosition().x;
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(t.localPosition().x, paused);
    // The tween is paused at this point. Restart both puts it back to the start and sets it going,
    // while RewindById above needed PlayById to follow.
    EXPECT_EQ(Tween::RestartById("GasUp"), 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0);
    StepSeconds(0.25);
    EXPECT_NEAR(t.localPosition().x, 2.5, 0.2) << "restarted and playing";
    EXPECT_EQ(Tween::RestartById("Other"), 0);
}

TEST_F(TweenAdditionsTest, ASequenceRunsItsCallbacksInTimelineOrderOnEveryLoop) {
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    Sequence sequence = Sequence::Create();
    // The move fills 0 to 0.5 s and the interval ends at 0.75. InsertCallback takes a time on the
    // timeline, so "midway" comes at 0.25 although it is added after the move. Join lines the
    // scale up with the move at 0, not with the interval or the callbacks added since. Had it
    // started at 0.5, the length would be 1.0 and not 0.75.
    sequence.Append(Tween::MoveLocal(&t, {1, 0, 0}, 0.5f).OnComplete([&] { calls.push_back("moved"); }))
        .AppendCallback([&] { calls.push_back("after move"); })
        .InsertCallback(0.25f, [&] { calls.push_back("midway"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("end"); })
        .Join(Tween::Scale(&t, {2, 2, 2}, 0.5f));
    sequence.SetLoops(2).OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);

    StepSeconds(0.4);
    EXPECT_EQ(calls, std::vector<std::string>{"midway"});
    EXPECT_GT(t.localScale().x, 1.5f) << "the joined scale runs with the move, not after it";
    // 1.7 s in all, past the two loops of 0.75 s. At 0.5 s of each loop the move's own completion
    // comes before the callback appended behind it, and the sequence's completion comes once,
    // after the last loop.
    StepSeconds(1.3);
    const std::vector<std::string> once = {"midway", "moved", "after move", "end"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    twice.push_back("done");
    EXPECT_EQ(calls, twice);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenAdditionsTest, ShakeAndPunchEndOnTheStartValue) {
    Transform& shaken = NewTransform();
    shaken.setLocalPosition({1, 2, 3});
    Transform& punched = NewTransform();
    punched.setLocalScale({2, 2, 2});
    Tween::ShakePosition(&shaken, 0.5f, {1, 1, 0}, 10);
    Tween::PunchScale(&punched, {0.5f, 0.5f, 0.5f}, 0.5f, 4);
    StepSeconds(0.2);
    EXPECT_NE(shaken.localPosition(), (Vector3{1, 2, 3})) << "it shakes on the way";
    EXPECT_NE(punched.localScale(), (Vector3{2, 2, 2}));
    // 0.6 s in all, past the 0.5 s both effects last. They swing about the value found at the
    // start and must leave no offset behind.
    StepSeconds(0.4);
    EXPECT_EQ(shaken.localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(punched.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenAdditionsTest, ZRotationGoesTheShortWayOrBeyondAFullTurn) {
    Transform& shortWay = NewTransform();
    shortWay.setLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees up, so half way is 360, which reads as 0.
    Tween::RotateLocalZ(&shortWay, 10, 1).SetEase(Ease::Linear);
    Transform& longWay = NewTransform();
    // RotateMode::Euler runs the angle as a plain number from 0 to 720, so a target beyond one
    // turn is not cut down to the nearest equal angle. Half way it stands at 360, which again
    // reads as 0.
    Tween::RotateLocalZ(&longWay, 720, 1, engine::RotateMode::Euler).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(shortWay.localEulerAngles().z, 0, 0.5) << "through 0, not back through 180";
    EXPECT_NEAR(longWay.localEulerAngles().z, 0, 0.5) << "a whole turn by the half";
}

TEST_F(TweenAdditionsTest, ATweenAnimationRestartedMidwayStartsAgainFromItsBeginning) {
    engine::GameObject* object = NewObject("animated");
    auto* animation = object->Add<engine::TweenAnimation>();
    animation->kind = engine::TweenAnimation::Kind::LocalMove;
    animation->endValue = {10, 0, 0};
    animation->ease = Ease::Linear;
    // The component's first frame, in which it builds and starts its tween from the fields set
    // above. The wide tolerances below leave room for this extra frame.
    Step();
    StepSeconds(0.5);
    ASSERT_NEAR(object->transform().localPosition().x, 5, 0.3);

    animation->Restart();
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 0);
    StepSeconds(0.25);
    EXPECT_NEAR(object->transform().localPosition().x, 2.5, 0.3);

    StepSeconds(1);
    ASSERT_FLOAT_EQ(object->transform().localPosition().x, 10);
    animation->Restart();
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 0) << "kept after its end, so it replays";

    animation->endValue = {0, 4, 0};
    animation->autoPlay = false;
    // New field values are taken up by Rebuild. The object was just put back to its start, so the
    // new tween begins at 0, and with autoPlay off it waits for Play. The final x of 0 shows that
    // the old move towards 10 is gone.
    animation->Rebuild();
    StepSeconds(0.5);
    EXPECT_EQ(object->transform().localPosition(), (Vector3{0, 0, 0})) << "rebuilt standing at its start";
    animation->Play();
    StepSeconds(1.1);
    EXPECT_EQ(object->transform().localPosition(), (Vector3{0, 4, 0}));
}

}  // namespace
