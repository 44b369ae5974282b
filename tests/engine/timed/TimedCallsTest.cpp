/*
 * Checks operations that are registered under a name and then called on a component later,
 * repeatedly or at once. Hint notes the frames in which its Show ran and counts its Hide calls,
 * and its two hooks let a test make calls from inside a per-frame call or a timed call. The tests
 * schedule by name, step the engine's frames and compare the records with the expected times. They
 * also cover cancelling, destruction, a stopped game clock, lookup through base classes, and bad
 * arguments. An operation has to be registered before its name can be used, which Hint does in its
 * constructor.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/timed/TimedCalls.h"
#include "support/EngineTest.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Time;
using engine::TimedCalls;
using engine::World;

// Records the frames in which its operations ran.
class Hint : public Component {
public:
    Hint() {
        // A static local is initialised once, so the names are registered when the first Hint is
        // built and not again for later ones.
        static const bool registered = [] {
            TimedCalls::Register<Hint>("Show", &Hint::Show);
            TimedCalls::Register<Hint>("Hide", &Hint::Hide);
            return true;
        }();
        (void)registered;
    }
    void Show() {
        shown.push_back(Time::frameCount());
        // Runs after the frame is recorded, so a hook that looks at shown already finds the
        // current call in it.
        if (onShow) onShow();
    }
    void Hide() { ++hidden; }
    void OnFrame() override {
        // The member is emptied before the work runs, so the work is done in one frame only.
        if (inFrame) std::exchange(inFrame, nullptr)();
    }

    std::vector<std::int64_t> shown;
    int hidden = 0;
    std::function<void()> onShow;
    std::function<void()> inFrame;
};

class Base : public Component {
public:
    void Ping() { calls.push_back("base"); }
    std::vector<std::string> calls;
};
class Derived : public Base {
public:
    void PingToo() { calls.push_back("derived"); }
};
class Leaf : public Derived {};
// Has no operation of its own, so a send by name has to pass it over.
class Unrelated : public Component {};

class TimedCallsTest : public testing_support::EngineTest {
protected:
    Hint* NewHint() { return NewObject("hint")->Add<Hint>(); }
};

TEST_F(TimedCallsTest, DelayZeroRunsAtTheNextTimedCallStageNeverInsideTheCall) {
    struct Case {
        const char* from;
        std::int64_t framesLater;  // after the frame the call was made in
    };
    // A per-frame call comes before the frame's timed-call stage; a timed call is inside it.
    const Case cases[] = {{"between frames", 1}, {"a per-frame call", 0}, {"a timed call", 1}};
    for (const Case& c : cases) {
        const std::string from = c.from;
        Hint* hint = NewHint();
        Step();  // started
        std::int64_t madeIn = -1;
        // 99 is a value no case expects, so a make that did not run cannot pass for one that saw 0
        // or 1 calls.
        std::size_t shownInsideTheCall = 99;
        auto make = [&] {
            madeIn = Time::frameCount();
            TimedCalls::CallLater(hint, "Show", 0);
            shownInsideTheCall = hint->shown.size();
        };
        std::size_t before = 0;
        if (from == "between frames") make();
        if (from == "a per-frame call") hint->inFrame = make;
        if (from == "a timed call") {
            // The call that make schedules runs Show again, and with it this hook. The flag lets
            // only the first pass schedule, or each Show would bring about another one.
            hint->onShow = [&, first = true]() mutable {
                if (std::exchange(first, false)) make();
            };
            // This outer call is what puts make inside the timed-call stage. If it runs in frame
            // N, madeIn is N and the second Show comes in frame N + 1. The outer Show is itself
            // recorded, hence before = 1.
            TimedCalls::CallLater(hint, "Show", 0);
            before = 1;
        }
        Step(3);
        ASSERT_EQ(hint->shown.size(), before + 1) << from;
        EXPECT_EQ(shownInsideTheCall, before) << from;
        EXPECT_EQ(hint->shown.back(), madeIn + c.framesLater) << from;
        // The hooks refer to locals of this pass of the loop, so the hint must not live on into
        // the next one.
        World::DestroyNow(&hint->gameObject());
    }
}

TEST_F(TimedCallsTest, DelaysRunOnGameTimeAndPendingCallsStack) {
    Hint* hint = NewHint();
    TimedCalls::CallLater(hint, "Show", 0.5);
    TimedCalls::CallLater(hint, "Show", 0.5);
    TimedCalls::CallLater(hint, "Show", 1.0);
    TimedCalls::CallRepeating(hint, "Hide", 0.25, 0.5);
    // A frame is 1/60 s, so 29 frames reach about 0.483 s: past the first Hide at 0.25 but just
    // short of the two Shows at 0.5. Frame 30 then runs both, because a second call under the same
    // name adds to the first and does not replace it.
    Step(29);
    EXPECT_TRUE(hint->shown.empty());
    EXPECT_EQ(hint->hidden, 1);  // 0.25
    Step();  // 0.5 s exactly
    EXPECT_EQ(hint->shown, (std::vector<std::int64_t>{30, 30}));
    EXPECT_TRUE(TimedCalls::IsCalling(hint, "Show"));
    StepSeconds(0.5);
    EXPECT_EQ(hint->shown.size(), 3u);
    // IsCalling turns false once the last one-time call, due at 1.0 s, has run. The repeating Hide
    // stays pending for as long as nothing cancels it.
    EXPECT_FALSE(TimedCalls::IsCalling(hint, "Show"));
    EXPECT_EQ(hint->hidden, 2);  // 0.25, 0.75
    StepSeconds(1.0);
    EXPECT_EQ(hint->hidden, 4);  // 1.25, 1.75
    EXPECT_TRUE(TimedCalls::IsCalling(hint, "Hide"));
}

TEST_F(TimedCallsTest, CancelByNameOrAllIncludingFromInsideTheCall) {
    struct Case {
        const char* way;
        std::size_t shows;
        int hides;
    };
    const Case cases[] = {{"by name", 0, 1}, {"all", 0, 0}, {"from inside", 1, 1}};
    for (const Case& c : cases) {
        const std::string way = c.way;
        Hint* hint = NewHint();
        TimedCalls::CallRepeating(hint, "Show", 0.1, 0.1);
        TimedCalls::CallLater(hint, "Show", 0.1);  // due in the same stage as the first repeat
        TimedCalls::CallLater(hint, "Hide", 0.5);
        if (way == "by name") TimedCalls::CancelCalls(hint, "Show");
        if (way == "all") TimedCalls::CancelCalls(hint);
        // The repeat and the single call are due in the same stage. Whichever runs first cancels
        // the other, although that one is already due, so one Show is recorded and not two. Hide
        // goes by another name and still runs at 0.5 s.
        if (way == "from inside") hint->onShow = [hint] { TimedCalls::CancelCalls(hint, "Show"); };
        StepSeconds(1);
        EXPECT_EQ(hint->shown.size(), c.shows) << way;
        EXPECT_EQ(hint->hidden, c.hides) << way;
        EXPECT_FALSE(TimedCalls::IsCalling(hint, "Show")) << way;
    }
}

TEST_F(TimedCallsTest, DisablingOrDeactivatingLeavesCallsPendingDestroyingEndsThem) {
    struct Case {
        const char* way;
        bool runs;
    };
    const Case cases[] = {{"disable", true},
                          {"deactivate", true},
                          {"destroy component", false},
                          {"destroy object", false}};
    for (const Case& c : cases) {
        const std::string way = c.way;
        Hint* hint = NewHint();
        engine::Ref<Hint> ref(hint);
        GameObject* object = &hint->gameObject();
        int runs = 0;  // outside the component, which may be gone
        hint->onShow = [&runs] { ++runs; };
        TimedCalls::CallLater(hint, "Show", 0.5);
        TimedCalls::CallRepeating(hint, "Show", 0.5, 0.5);
        // One frame is far less than 0.5 s, so both calls are still pending when the component is
        // disabled or destroyed.
        Step();
        if (way == "disable") hint->setEnabled(false);
        if (way == "deactivate") object->SetActive(false);
        if (way == "destroy component") World::Destroy(hint);
        if (way == "destroy object") World::Destroy(object);
        // Destroy takes effect by the end of the next frame, so the reference is tested only after
        // this step. For the survivors the clock then runs past 1.0 s: two calls at 0.5 and the
        // repeat at 1.0 make three.
        Step();
        EXPECT_EQ(static_cast<bool>(ref), c.runs) << way;
        StepSeconds(1);
        EXPECT_EQ(runs, c.runs ? 3 : 0) << way;  // once, then the repeating call twice
        if (ref) {
            EXPECT_TRUE(TimedCalls::IsCalling(hint, "Show")) << way;
            World::DestroyNow(object);
        }
    }
}

TEST_F(TimedCallsTest, CallsStandStillAtTimeScaleZero) {
    Hint* hint = NewHint();
    TimedCalls::CallLater(hint, "Show", 0.5);
    Time::setTimeScale(0);
    // Frames go on while the game clock stands still, so the call keeps its whole 0.5 s, which
    // starts to count when the scale is 1 again.
    StepSeconds(2);
    EXPECT_TRUE(hint->shown.empty());
    EXPECT_TRUE(TimedCalls::IsCalling(hint, "Show"));
    Time::setTimeScale(1);
    StepSeconds(0.5);
    EXPECT_EQ(hint->shown.size(), 1u);
}

TEST_F(TimedCallsTest, SendByNameCallsEveryComponentOfTheObjectThatHasTheOperation) {
    TimedCalls::Register<Base>("Ping", &Base::Ping);
    TimedCalls::Register<Derived>("Ping", &Derived::PingToo);  // its own type's operation comes first
    GameObject* object = NewObject("target");
    Base* base = object->Add<Base>();
    Derived* derived = object->Add<Derived>();
    Leaf* leaf = object->Add<Leaf>();  // registers nothing: the nearest registered base answers
    object->Add<Unrelated>();
    Hint* hint = object->Add<Hint>();
    hint->setEnabled(false);  // a disabled component still answers

    // Each component answers at most once, with the operation registered nearest to its own type.
    // Derived and Leaf therefore record only "derived", not "base" as well. Components without a
    // Ping cause no warning as long as another one answers.
    TimedCalls::SendByName(object, "Ping");
    TimedCalls::SendByName(hint, "Show");  // through a component: its object
    EXPECT_EQ(base->calls, (std::vector<std::string>{"base"}));
    EXPECT_EQ(derived->calls, (std::vector<std::string>{"derived"}));
    EXPECT_EQ(leaf->calls, (std::vector<std::string>{"derived"}));
    EXPECT_EQ(hint->shown.size(), 1u);
    EXPECT_EQ(log().Count("operation named", engine::LogType::Warning), 0);
}

TEST_F(TimedCallsTest, UnknownNameOrBadPeriodWarnsAndDoesNothing) {
    Hint* hint = NewHint();
    GameObject* other = NewObject("other");
    other->Add<Unrelated>();
    TimedCalls::CallLater(hint, "Vanish", 0);
    TimedCalls::CallRepeating(hint, "Vanish", 0, 1);
    // A delay of 0 is allowed, but a repeat period of 0 is not. The call is refused as a whole, so
    // not even a first Show runs.
    TimedCalls::CallRepeating(hint, "Show", 0, 0);
    TimedCalls::SendByName(other, "Show");
    EXPECT_FALSE(TimedCalls::IsCalling(hint, "Vanish"));
    EXPECT_FALSE(TimedCalls::IsCalling(hint, "Show"));
    Step();
    EXPECT_TRUE(hint->shown.empty());
    EXPECT_EQ(log().Count("\"Vanish\"", engine::LogType::Warning), 2);
    EXPECT_EQ(log().Count("must be positive", engine::LogType::Warning), 1);
    EXPECT_EQ(log().Count("no component of other", engine::LogType::Warning), 1);
}

}  // namespace
