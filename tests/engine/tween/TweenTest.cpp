/*
 * Checks the core of the tween library: when a tween reads its start value, writes, completes,
 * loops, is killed or runs backwards. A tween is made from a getter and a setter, or from a
 * transform, and is advanced once a frame in the tween stage, between the per-frame and the
 * after-frame calls. The tests step the clock and compare the written values and the callbacks
 * that ran. Panel and TweenStage are helpers, one as a target to fade and one to start work from a
 * chosen part of the frame. Callbacks refer to locals of the tests, so tweens have to end before
 * those locals do.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;
using engine::World;

// Stands in for a UI widget with an opacity.
class Panel : public engine::Component {
public:
    float alpha = 1;
    // Counts calls of the setter, which tells a tween that wrote nothing from one that wrote the
    // value already there.
    int writes = 0;
};

// Runs a piece of work once, in its per-frame or after-frame call.
class TweenStage : public engine::Component {
public:
    std::function<void()> inFrame;
    std::function<void()> afterFrame;
    void OnFrame() override {
        // The member is emptied before its work runs, so the work is not repeated in the next
        // frame.
        if (inFrame) std::exchange(inFrame, nullptr)();
    }
    void OnAfterFrame() override {
        if (afterFrame) std::exchange(afterFrame, nullptr)();
    }
};

// The lambdas keep a bare pointer to the panel. Passing the panel as the target as well is what
// ties the tween to it: the tween ends when the panel is destroyed, and Tween::Kill can find it by
// that pointer.
Tween FadePanel(Panel* panel, float end, float duration) {
    return Tween::Fade(
        panel, [panel] { return panel->alpha; },
        [panel](float a) {
            panel->alpha = a;
            ++panel->writes;
        },
        end, duration);
}

class TweenTest : public testing_support::EngineTest {
protected:
    Panel* NewPanel(const std::string& name = "panel") { return NewObject(name)->Add<Panel>(); }
};

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    float game = 0;
    float real = 0;
    bool scaledCall = false;
    bool unscaledCall = false;
    engine::Time::setTimeScale(0);
    Tween::To([&] { return game; }, [&](float v) { game = v; }, 1, 0.5f);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1, 0.5f).SetUpdate(true);
    Tween::DelayedCall(0.5f, [&] { scaledCall = true; });
    Tween::DelayedCall(0.5f, [&] { unscaledCall = true; }, true);

    // StepSeconds goes on stepping frames at time scale 0. Only the tween with SetUpdate(true) and
    // the call whose last argument is true follow real time, so only these two finish.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_FALSE(scaledCall);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_TRUE(unscaledCall);

    engine::Time::setTimeScale(1);
    // The game-time pair used up nothing of its 0.5 s while the clock stood still and needs all of
    // it now. The extra 0.05 s keeps the check clear of the last frame.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(game, 1);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, TwoFadesOnOneTargetCompleteInStartOrderAndTheLaterWriteWins) {
    // Run in both directions, so that the result cannot come from the larger or the smaller value
    // winning. With first = 0 the panel starts at 1, one fade pulls it to 0 and the other holds it
    // towards 1; the later one writes last in each frame, so it ends at 1.
    for (const float first : {0.0f, 1.0f}) {
        Panel* panel = NewPanel();
        panel->alpha = 1 - first;
        const float second = 1 - first;
        std::vector<std::string> completions;
        FadePanel(panel, first, 0.3f).OnComplete([&] { completions.push_back("first"); });
        FadePanel(panel, second, 0.3f).OnComplete([&] { completions.push_back("second"); });
        StepSeconds(0.5);
        EXPECT_EQ(completions, (std::vector<std::string>{"first", "second"}));
        EXPECT_FLOAT_EQ(panel->alpha, second) << "first fade to " << first;
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Panel* panel = NewPanel();
    float alphaAtStart = -1;
    FadePanel(panel, 0, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { alphaAtStart = panel->alpha; });
    StepSeconds(0.25);
    EXPECT_EQ(panel->writes, 0);  // nothing is written during the delay
    // Changed half way through the delay. A start value read when the tween was made would be 1
    // and would give 0.5 at the last check instead of 0.2.
    panel->alpha = 0.4f;
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(alphaAtStart, 0.4f);
    StepSeconds(0.5);  // half way from 0.4 down to 0
    EXPECT_NEAR(panel->alpha, 0.2f, 1e-3f);
}

TEST_F(TweenTest, KillingByHandleTargetIdOrAll) {
    struct Case {
        const char* way;
        bool complete;
    };
    const Case cases[] = {{"handle", false}, {"handle", true}, {"target", false}, {"target", true},
                          {"id", false},     {"id", true},     {"all", false},    {"all", true}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.way) + (c.complete ? " completing" : "");
        Panel* a = NewPanel("a");
        Panel* b = NewPanel("b");
        bool aDone = false;
        bool bDone = false;
        bool called = false;
        Tween ta = FadePanel(a, 0, 1).SetEase(Ease::Linear).SetId("a").OnComplete([&] { aDone = true; });
        Tween tb = FadePanel(b, 0, 1).SetEase(Ease::Linear).SetId("b").OnComplete([&] { bDone = true; });
        // Runs on real time and has no target and no id, so of the four ways only KillAll reaches
        // it.
        Tween::DelayedCall(0.8f, [&] { called = true; }, true);
        StepSeconds(0.5);

        const std::string way = c.way;
        // Kill on a handle gives no count here, so this value stands for its one tween.
        int killed = 1;
        if (way == "handle") ta.Kill(c.complete);
        if (way == "target") killed = Tween::Kill(a, c.complete);
        if (way == "id") killed = Tween::KillById("a", c.complete);
        if (way == "all") killed = Tween::KillAll(c.complete);
        // KillAll counts both fades and the delayed call, three in all, whether it completes them
        // or not.
        EXPECT_EQ(killed, way == "all" ? 3 : 1) << name;

        EXPECT_FALSE(ta.IsActive()) << name;
        EXPECT_EQ(aDone, c.complete) << name;
        // Killing with completion jumps to the end value, 0, and runs OnComplete within the call.
        // Without it the alpha stays at the 0.5 it had reached half way.
        EXPECT_NEAR(a->alpha, c.complete ? 0.0f : 0.5f, 1e-3f) << name;
        StepSeconds(0.6);
        EXPECT_NEAR(a->alpha, c.complete ? 0.0f : 0.5f, 1e-3f) << name << ": a killed tween writes no more";
        EXPECT_EQ(aDone, c.complete) << name;
        // By now 1.1 s have passed, so the fade of b (1 s) and the delayed call (0.8 s) have
        // finished by themselves unless they were killed. KillAll with completion also ran their
        // callbacks, so only KillAll without it leaves them undone.
        const bool othersKilled = way == "all" && !c.complete;
        EXPECT_EQ(bDone, !othersKilled) << name;
        EXPECT_EQ(called, !othersKilled) << name;
        // Clears whatever is left before the locals used by the callbacks go out of scope. A
        // leftover would also spoil the count of 3 in the "all" rows.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, DestroyedTargetOrLinkedObjectEndsTheTweenQuietly) {
    for (const std::string way : {"target object", "target component", "link"}) {
        Panel* panel = NewPanel();
        GameObject* holder = &panel->gameObject();
        bool completed = false;
        Tween tween;
        if (way == "link") {
            // No target: only the link keeps the setter away from a destroyed panel.
            tween = Tween::To(
                        [panel] { return panel->alpha; },
                        [panel](float v) {
                            panel->alpha = v;
                            ++panel->writes;
                        },
                        0, 1)
                        .SetLink(holder);
        } else {
            tween = FadePanel(panel, 0, 1);
        }
        tween.OnComplete([&] { completed = true; });
        StepSeconds(0.25);
        EXPECT_GT(panel->writes, 0) << way;
        // Here the object itself lives on and only the component goes, which must be enough to end
        // a tween that has the component as its target.
        if (way == "target component")
            World::Destroy(panel);
        else
            World::Destroy(holder);
        Step();  // destroyed at the end of this frame; the panel's memory goes with it
        EXPECT_FALSE(tween.IsActive()) << way;
        StepSeconds(1);  // a write now would touch freed memory
        EXPECT_FALSE(completed) << way;
        // The handle outlives its tween. Completing or restarting through it must do nothing:
        // neither run the callback nor bring the tween back to write to the panel.
        tween.Complete();
        tween.Restart();
        EXPECT_FALSE(completed) << way;
        EXPECT_EQ(Tween::Kill(panel), 0) << way;
    }
}

TEST_F(TweenTest, ZeroLengthTweenCompletesInTheTweenStageOfItsFrame) {
    TweenStage* stage = NewObject("stage")->Add<TweenStage>();
    Step();  // the stage component starts
    struct Case {
        const char* made;
        std::int64_t framesLater;
    };
    // A per-frame call comes before the tween stage, so its tween still completes in the same
    // frame. After the stage, inside it or between frames, the tween has to wait for the stage of
    // the next frame.
    const Case cases[] = {{"in a per-frame call", 0},
                          {"in an after-frame call", 1},
                          {"in a tween completion", 1},
                          {"between frames", 1}};
    for (const Case& c : cases) {
        std::int64_t madeIn = -1;
        std::int64_t completedIn = -1;
        float jumped = 0;
        auto make = [&] {
            madeIn = engine::Time::frameCount();
            Tween::DelayedCall(0, [&] { completedIn = engine::Time::frameCount(); });
            Tween::To([&] { return jumped; }, [&](float v) { jumped = v; }, 5, 0);
            EXPECT_EQ(completedIn, -1) << c.made << ": never inside the call";
            EXPECT_EQ(jumped, 0) << c.made;
        };
        const std::string made = c.made;
        if (made == "in a per-frame call") stage->inFrame = make;
        if (made == "in an after-frame call") stage->afterFrame = make;
        // The outer call completes inside the tween stage and makes the new tweens there. They may
        // not join the pass that is under way.
        if (made == "in a tween completion") Tween::DelayedCall(0, make);
        if (made == "between frames") make();
        // Enough for the longest case: one frame for the outer call to complete and a second one
        // for the tweens made in it.
        Step(3);
        // If make had not run, both frame numbers would still be -1 and the first row, with 0
        // frames between them, would pass.
        ASSERT_NE(madeIn, -1) << c.made;
        EXPECT_EQ(completedIn, madeIn + c.framesLater) << c.made;
        EXPECT_EQ(jumped, 5) << c.made;
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<std::pair<double, float>> samples;  // seconds since the start, value then
        int steps;                                      // cycle ends after 4 s
        bool completes;                                 // within 4 s
    };
    // Each cycle lasts 1 s. With Yoyo every second cycle runs backwards: at 1.25 s the value is 1
    // - 0.25 = 0.75, and at 2.25 s the third cycle runs forwards again at 0.25. Two yoyo cycles
    // therefore rest at 0 and three at 1. With Restart each cycle begins at 0, so 2.75 s gives
    // 0.75.
    const Case cases[] = {
        {"two yoyo", 2, LoopType::Yoyo, {{0.5, 0.5f}, {1.25, 0.75f}, {2.5, 0}}, 2, true},
        {"three restart", 3, LoopType::Restart, {{1.25, 0.25f}, {2.75, 0.75f}, {3.5, 1}}, 3, true},
        {"three yoyo end at the end", 3, LoopType::Yoyo, {{2.25, 0.25f}, {3.5, 1}}, 3, true},
        {"for ever yoyo", -1, LoopType::Yoyo, {{1.75, 0.25f}, {3.25, 0.75f}}, 4, false},
    };
    for (const Case& c : cases) {
        float value = 0;
        int steps = 0;
        bool completed = false;
        Tween::Value(0, 1, 1, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completed = true; });
        double at = 0;
        for (const auto& [time, expected] : c.samples) {
            // The sample times count from the start of the tween, so only the difference to the
            // sample before is stepped.
            StepSeconds(time - at);
            at = time;
            EXPECT_NEAR(value, expected, 1e-3f) << c.name << " at " << time;
        }
        // The small extra lets the cycle that ends at exactly 4 s be counted, which the endless
        // row needs for its fourth step.
        StepSeconds(4 - at + 0.01);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(completed, c.completes) << c.name;
        // The endless tween does not finish by itself, and its setter writes to a local of this
        // pass.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, EaseDefaultsToOutQuadAndACurveStretchesOverTheDuration) {
    float plain = 0;
    float curved = 0;
    Tween::Value(0, 1, 1, [&](float v) { plain = v; });
    // Keys over 0..2 s map onto the 1 s tween, so half way reads the curve at 1 s.
    Tween::Value(0, 1, 1, [&](float v) { curved = v; }).SetEase(engine::Curve{{0, 0, 0, 0}, {2, 1, 0, 0}});
    StepSeconds(0.5);
    // The default easing gives 1 - (1 - 0.5)^2 = 0.75 at half time, where a linear one would give
    // 0.5.
    EXPECT_NEAR(plain, 0.75f, 1e-3f);
    EXPECT_NEAR(curved, 0.5f, 1e-3f);
    // The curve is flat at both ends and passes 0.5 in the middle, just as a straight line does.
    // This sample tells the two apart: 0.84375 against 0.75.
    StepSeconds(0.25);  // 3s^2 - 2s^3 at s = 0.75
    EXPECT_NEAR(curved, 0.84375f, 1e-3f);
}

TEST_F(TweenTest, TransformTweens) {
    struct Case {
        const char* name;
        std::function<Tween(engine::Transform*)> make;
        std::function<Vector3(engine::Transform&)> read;
        Vector3 half;
        Vector3 end;
    };
    // The parent's quarter turn makes the child's local -x point along world +z, so a world move
    // to z = 4 reads as x = -4 locally. The parent also adds 90 degrees to the child's world
    // angle: a world turn from 90 to 180 is at 135 half way, which is 45 locally. From 0 to 270
    // the short way is 90 degrees back, so its half is 315, while the Euler mode counts up and
    // stands at 135.
    auto local = [](engine::Transform& t) { return t.localPosition(); };
    auto world = [](engine::Transform& t) { return t.position(); };
    auto localEuler = [](engine::Transform& t) { return t.localEulerAngles(); };
    // The child sits at the origin of a parent at (10, 0, 0) that is turned 90 degrees about y.
    const Case cases[] = {
        {"world position", [](auto* t) { return Tween::Move(t, {10, 0, 4}, 1); }, world, {10, 0, 2}, {10, 0, 4}},
        {"world position seen locally", [](auto* t) { return Tween::Move(t, {10, 0, 4}, 1); }, local, {-2, 0, 0},
         {-4, 0, 0}},
        {"local position", [](auto* t) { return Tween::MoveLocal(t, {4, 0, 0}, 1); }, local, {2, 0, 0}, {4, 0, 0}},
        {"scale", [](auto* t) { return Tween::Scale(t, {3, 3, 3}, 1); },
         [](engine::Transform& t) { return t.localScale(); }, {2, 2, 2}, {3, 3, 3}},
        {"local rotation, short way", [](auto* t) { return Tween::RotateLocal(t, {0, 0, 270}, 1); }, localEuler,
         {0, 0, 315}, {0, 0, 270}},
        {"local rotation, Euler",
         [](auto* t) { return Tween::RotateLocal(t, {0, 0, 270}, 1, engine::RotateMode::Euler); }, localEuler,
         {0, 0, 135}, {0, 0, 270}},
        {"world rotation", [](auto* t) { return Tween::Rotate(t, {0, 180, 0}, 1); }, localEuler, {0, 45, 0},
         {0, 90, 0}},
    };
    for (const Case& c : cases) {
        GameObject* parent = NewObject("parent");
        parent->transform().setPosition({10, 0, 0});
        parent->transform().setEulerAngles({0, 90, 0});
        GameObject* child = GameObject::Create("child", parent);
        c.make(&child->transform()).SetEase(Ease::Linear);
        StepSeconds(0.5);
        EXPECT_EQ(c.read(child->transform()), c.half) << c.name << " half way: " << c.read(child->transform());
        StepSeconds(0.5);
        EXPECT_EQ(c.read(child->transform()), c.end) << c.name << " at the end: " << c.read(child->transform());
        World::DestroyNow(parent);
    }
}

TEST_F(TweenTest, FinishedTweenKeptWithoutAutoKillCanBeRewoundAndRestarted) {
    // A static setting that tweens made after it take over. It is turned on again further down,
    // before the last tween is made.
    Tween::SetDefaultAutoKill(false);
    float value = 0;
    int completions = 0;
    Tween tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 10, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
    StepSeconds(0.5);
    tween.Pause();
    StepSeconds(1);  // paused time does not count
    EXPECT_NEAR(value, 5, 0.01f);
    tween.Play();
    // Half of the second was played before the pause, so 0.55 s more passes the end. The finished
    // tween is kept: it is still active, though it no longer plays.
    StepSeconds(0.55);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Rewind();
    EXPECT_EQ(value, 0);  // back to the start value read at the first start
    StepSeconds(0.5);
    EXPECT_EQ(value, 0);
    tween.Restart();
    StepSeconds(0.5);
    EXPECT_NEAR(value, 5, 0.01f);
    StepSeconds(0.55);
    // The completion runs again after a restart, once for each time the end is reached.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(value, 10);

    // With auto-kill back on, a finished tween is gone.
    Tween::SetDefaultAutoKill(true);
    Tween once = Tween::DelayedCall(0, [] {});
    Step();
    EXPECT_FALSE(once.IsActive());
    // Once the tween is gone its handle stays inactive, and a restart does not bring it back.
    once.Restart();
    EXPECT_FALSE(once.IsActive());
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndOtherTweensGoOn) {
    bool second = false;
    Tween::DelayedCall(0.1f, [] { throw std::runtime_error("callback failed"); });
    Tween::DelayedCall(0.1f, [&] { second = true; });
    // Both calls fall due in the same frame. The exception from the first must be caught around
    // that one callback, or it would stop the pass before the second has its turn.
    StepSeconds(0.2);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log().Contains("callback failed"));
}

// A garage door: it follows a path and turns at once, its tweens kept after they finish, and closing plays them
// all backwards.
TEST_F(TweenTest, PathPlayedBackwardsAndForwardsAgain) {
    engine::Transform& door = NewObject("door")->transform();
    int completions = 0;
    // The path starts at the door's own place, the origin, and has two legs of length 1. At even
    // speed over 1 s it covers 2 units, so at 0.25 s the door is 0.5 along the first leg and at
    // 0.5 s it is at the corner.
    Tween path = Tween::PathLocal(&door, {{1, 0, 0}, {1, 0, 1}}, 1)
                     .SetEase(Ease::Linear)
                     .SetAutoKill(false)
                     .OnComplete([&] { ++completions; });
    // Both tweens must outlive their end. With auto-kill on they would be gone after 1.1 s and
    // PlayBackwards would find nothing to turn round.
    Tween::RotateLocal(&door, {0, 90, 0}, 1).SetEase(Ease::Linear).SetAutoKill(false);

    // Even speed along the length, and the middle point is the turn.
    const struct {
        double at;
        Vector3 where;
    } along[] = {{0.25, {0.5f, 0, 0}}, {0.5, {1, 0, 0}}, {0.75, {1, 0, 0.5f}}, {1.1, {1, 0, 1}}};
    double now = 0;
    for (const auto& point : along) {
        StepSeconds(point.at - now);
        now = point.at;
        EXPECT_TRUE(Vector3::Distance(door.localPosition(), point.where) < 0.02f) << "at " << point.at;
    }
    EXPECT_EQ(completions, 1);

    // The count is 2 because the path and the rotation have the same transform as their target,
    // and one call reaches both.
    EXPECT_EQ(Tween::PlayBackwards(&door), 2);
    // Half a second back from the end is the middle again: the corner of the path and half of the
    // 90 degree turn.
    StepSeconds(0.5);
    EXPECT_TRUE(Vector3::Distance(door.localPosition(), {1, 0, 0}) < 0.02f);
    EXPECT_NEAR(door.localEulerAngles().y, 45, 1);
    StepSeconds(0.6);
    EXPECT_TRUE(Vector3::Distance(door.localPosition(), {0, 0, 0}) < 1e-4f) << "ends where it began";
    EXPECT_NEAR(door.localEulerAngles().y, 0, 1e-3);
    EXPECT_FALSE(path.IsPlaying());
    EXPECT_EQ(completions, 1) << "nothing completes on the way back";

    // The tweens rest at their start now, so playing forwards covers the whole path once more and
    // runs the path's completion a second time.
    EXPECT_EQ(Tween::PlayForward(&door), 2);
    StepSeconds(1.1);
    EXPECT_TRUE(Vector3::Distance(door.localPosition(), {1, 0, 1}) < 1e-4f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, SmoothRewindRunsBackToTheStartAndCompletesNothing) {
    engine::Transform& wiper = NewObject("wiper")->transform();
    bool completed = false;
    Tween sweep = Tween::RotateLocal(&wiper, {0, 0, 80}, 1).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    StepSeconds(0.5);
    EXPECT_NEAR(wiper.localEulerAngles().z, 40, 1);

    // The sweep has reached 40 of 80 degrees and goes back at the speed it came: 20 after 0.25 s
    // and 0 after 0.5 s.
    sweep.SmoothRewind();
    StepSeconds(0.25);
    EXPECT_NEAR(wiper.localEulerAngles().z, 20, 1) << "it turns back, not jumps";
    StepSeconds(0.3);
    EXPECT_NEAR(wiper.localEulerAngles().z, 0, 1e-3);
    EXPECT_FALSE(sweep.IsPlaying());
    // Reaching the start on the way back does not count as completing, so the tween is not removed
    // and can be played again.
    EXPECT_TRUE(sweep.IsActive());
    EXPECT_FALSE(completed);

    // Rewound: played again, it sweeps forwards from the start.
    sweep.Play();
    StepSeconds(0.5);
    EXPECT_NEAR(wiper.localEulerAngles().z, 40, 1);
    // 1.1 s since Play, so this time the sweep passes its end and the completion runs.
    StepSeconds(0.6);
    EXPECT_TRUE(completed);
}

}  // namespace
