/*
 * Checks the engine's two kinds of coroutine: routines, which a component starts and the frame
 * loop resumes, and tasks, which can be awaited and hand back a value or an exception. The bodies
 * write events with the current frame number; a test starts them, steps frames and compares the
 * events. Both kinds run inside the starting call until their first real wait. Much of the rest
 * concerns endings: by handle, by an inactive or destroyed owner, or by an exception.
 */
#include <string>
#include <vector>

#include "engine/RoutineScheduler.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Routine;
namespace Wait = engine::Wait;

class Host : public engine::Component {
public:
    std::vector<std::string> events;

    // Both parameters are taken by value, so the coroutine keeps its own copies. A reference to a
    // temporary string would be dead by the time the wait ends.
    Routine Mark(engine::WaitSpec wait, std::string name) {
        co_await std::move(wait);
        events.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
    }
    // The counter is held by reference across frames, so it must outlive every resume of the
    // routine.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }
    Routine Outer() {
        events.push_back("outer begins");
        co_await Mark(Wait::Frames(2), "inner");
        events.push_back("outer ends@" + std::to_string(engine::Time::frameCount()));
    }
    Routine StopsItself() {
        events.push_back("before");
        // Stopping does not cut the body short: it runs on to its next wait and is not resumed
        // from there.
        StopAllRoutines();
        events.push_back("runs to its wait");
        co_await Wait::NextFrame();
        events.push_back("never");
    }
    Routine DestroysItsOwnObject() {
        // From here on the body uses no member, since the component it belongs to has just been
        // destroyed.
        engine::World::DestroyNow(&gameObject());
        co_await Wait::NextFrame();
    }
    Routine Fails() {
        // Waiting first makes the exception come out of a later frame and not out of StartRoutine.
        co_await Wait::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Host* host = NewObject("host")->Add<Host>();
    bool Has(const std::string& event) const {
        return std::find(host->events.begin(), host->events.end(), event) != host->events.end();
    }
};

TEST_F(RoutineTest, WaitKindsAtTimeScaleZero) {
    bool flag = false;
    struct Case {
        engine::WaitSpec wait;
        const char* name;
        bool resumesWhilePaused;
    };
    // Game seconds and physics steps depend on game time, which stands still at scale 0. The other
    // kinds go by frames, real time or a condition and still finish.
    std::vector<Case> cases = {
        {Wait::GameSeconds(1), "game", false},
        {Wait::RealSeconds(1), "real", true},
        {Wait::Until([&flag] { return flag; }), "until", true},
        {Wait::NextFrame(), "next", true},
        {Wait::NextPhysicsStep(), "physics", false},
        {Wait::EndOfFrame(), "end", true},
    };
    engine::Time::setTimeScale(0);
    for (auto& c : cases) host->StartRoutine(host->Mark(c.wait, c.name));
    flag = true;  // tested once per frame, also while paused
    StepSeconds(1.5);
    for (auto& c : cases) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether an event begins with, say, "real@".
        const bool resumed =
            std::any_of(host->events.begin(), host->events.end(),
                        [&](const std::string& e) { return e.rfind(std::string(c.name) + "@", 0) == 0; });
        EXPECT_EQ(resumed, c.resumesWhilePaused) << c.name;
    }
    engine::Time::setTimeScale(1);
    StepSeconds(1.1);
    // The two that were held back finish now, and as each routine writes one event, the count also
    // shows that none ran twice.
    EXPECT_EQ(host->events.size(), cases.size());
}

TEST_F(RoutineTest, WaitsBegunInAFrameAreFirstTestedInTheNextAndRunInStartOrder) {
    host->StartRoutine(host->Mark(Wait::NextFrame(), "a"));
    host->StartRoutine(host->Mark(Wait::Until([] { return true; }), "b"));
    host->StartRoutine(host->Mark(Wait::Frames(3), "c"));
    Step(3);
    // The wait of b is true from the start but still takes until frame 1. There a comes first
    // because it was started first.
    EXPECT_EQ(host->events, (std::vector<std::string>{"a@1", "b@1", "c@3"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsRoutinesButDisablingTheComponentDoesNot) {
    int ticks = 0;
    engine::RoutineHandle handle = host->StartRoutine(host->Forever(ticks));
    EXPECT_EQ(ticks, 1);  // runs to its first wait inside the call
    host->setEnabled(false);
    Step(2);
    // One tick inside the starting call plus one for each of the two frames: the disabled
    // component's routine goes on.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(handle.IsRunning());
    host->gameObject().SetActive(false);
    // No step lies between, so the routine ends inside SetActive.
    EXPECT_FALSE(handle.IsRunning());
    host->gameObject().SetActive(true);
    Step(2);
    // Activating the object again does not bring the ended routine back.
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StoppingByHandleAndFromInside) {
    int ticks = 0;
    engine::RoutineHandle handle = host->StartRoutine(host->Forever(ticks));
    host->StopRoutine(handle);
    Step(2);
    // The single tick is the one made inside StartRoutine, before the stop.
    EXPECT_EQ(ticks, 1);
    host->StopRoutine(handle);  // an ended handle: no effect
    host->StopRoutine({});

    host->StartRoutine(host->StopsItself());
    Step(2);
    EXPECT_EQ(host->events, (std::vector<std::string>{"before", "runs to its wait"}));
}

TEST_F(RoutineTest, AwaitingANestedRoutineResumesRightAfterItEnds) {
    host->StartRoutine(host->Outer());
    Step(3);
    // The inner wait of two frames ends in frame 2, and the outer routine goes on in that same
    // frame, not one later.
    EXPECT_EQ(host->events, (std::vector<std::string>{"outer begins", "inner@2", "outer ends@2"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndGivesAnEmptyHandle) {
    int ticks = 0;
    host->gameObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Forever(ticks)).IsRunning());
    // The body was not entered at all, not even up to its first wait.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log().Count("inactive", engine::LogType::Error), 1);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    engine::RoutineHandle handle = host->StartRoutine(host->Fails());
    // The exception comes in frame 1; the second frame would show a failed routine being resumed
    // again.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log().Count("routine failed", engine::LogType::Exception), 1);
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
    int ticks = 0;
    engine::RoutineHandle handle = host->StartRoutine(host->Forever(ticks));
    // Destroys only the component, not its object, and takes effect at the end of the next frame.
    engine::World::Destroy(host);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    engine::RoutineHandle handle = host->StartRoutine(host->DestroysItsOwnObject());
    // The owner was destroyed before the first wait, so the routine has already ended when
    // StartRoutine returns.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
    Step(2);  // the owner is freed now; nothing of the routine reaches it
}

// ---- tasks ----

engine::Task<int> Twice(engine::Operation& op, std::vector<std::string>& trace) {
    // op and trace are references kept while the task waits, so both must outlive it.
    trace.push_back("begin@" + std::to_string(engine::Time::frameCount()));
    co_await op;
    trace.push_back("resumed@" + std::to_string(engine::Time::frameCount()));
    co_return 42;
}

engine::Task<> Failing() {
    co_await engine::NextFrameAsync{};
    throw std::runtime_error("task failed");
}

engine::Task<int> Immediate() { co_return 7; }

engine::Task<int> Chain(std::vector<std::string>& trace) {
    // The result of 7 is there at once, so the next entry still carries the frame in which Chain
    // was called.
    const int value = co_await Immediate();  // already done: no suspension
    trace.push_back("immediate@" + std::to_string(engine::Time::frameCount()));
    co_await engine::DelayMs{100};
    trace.push_back("delayed@" + std::to_string(engine::Time::frameCount()));
    co_return value;
}

using TaskTest = testing_support::EngineTest;

TEST_F(TaskTest, ATaskRunsInsideTheCallUntilItWaitsAndContinuesOnALaterFrame) {
    engine::Operation op;
    std::vector<std::string> trace;
    auto task = Twice(op, trace);
    EXPECT_EQ(trace, std::vector<std::string>{"begin@0"});
    Step();
    op.Complete();  // the continuation is queued, not run inside Complete
    EXPECT_EQ(trace.size(), 1u);
    Step();
    EXPECT_EQ(trace.back(), "resumed@2");
    ASSERT_TRUE(task.IsDone());
    // On a finished task, Resume hands over the result; on a failed one it throws the stored
    // exception, as a later test uses.
    EXPECT_EQ(task.Resume(), 42);
}

TEST_F(TaskTest, CompletedAwaitsDoNotSuspendAndDelaysUseTheRealClock) {
    std::vector<std::string> trace;
    auto task = Chain(trace);
    EXPECT_EQ(trace, std::vector<std::string>{"immediate@0"});
    engine::Time::setTimeScale(0);  // real-time delays run while paused
    StepSeconds(0.2);
    // 0.2 seconds of real time cover the 100 ms delay although game time stands still.
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, FailuresReachTheAwaiterOrTheLog) {
    {
        auto forgotten = Failing();
        // Gives up the handle, so nobody can ask for the failure any more and it has to go to the
        // log.
        forgotten.Forget();
        Step(2);
        EXPECT_EQ(log().Count("task failed", engine::LogType::Exception), 1);
    }
    {
        auto awaited = Failing();
        Step(2);
        EXPECT_THROW(awaited.Resume(), std::runtime_error);
    }
    EXPECT_EQ(log().Count("task failed", engine::LogType::Exception), 1);  // observed: not logged
    {
        // Neither awaited nor forgotten: the failure is still unseen when the handle goes out of
        // scope at the end of this block.
        auto dropped = Failing();
        Step(2);
    }
    EXPECT_EQ(log().Count("task failed", engine::LogType::Exception), 2);  // logged when the last handle went
}

TEST_F(TaskTest, ARoutineCanAwaitATaskAndATaskWaitingForeverIsFreedWithTheRuntime) {
    struct Awaiter : engine::Component {
        int got = 0;
        // The task is taken by value and so moves into the routine, which keeps it alive while it
        // waits.
        Routine Run(engine::Task<int> task) { got = co_await std::move(task); }
    };
    engine::Operation op, never;
    std::vector<std::string> trace;
    auto* awaiter = NewObject("a")->Add<Awaiter>();
    // Twice already runs while the argument is being made, which gives "begin@0" before the
    // routine itself starts.
    awaiter->StartRoutine(awaiter->Run(Twice(op, trace)));
    op.Complete();
    ASSERT_TRUE(StepUntil([&] { return awaiter->got == 42; }, 10));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "resumed@1"}));
    // This one never completes; the runtime frees its frame at the end (the sanitizer build checks it).
    Twice(never, trace).Forget();
}

}  // namespace
