/*
 * Owns the clock, the world, the routine scheduler and the asynchronous work, and advances them
 * one frame per Step. Constructing a Runtime makes it the current one, through which the task
 * functions, MainThread::Post and the awaitables reach it. Step settles the frame's times first
 * and then runs the stages in a fixed order, with hooks in between. Posted work, timers and
 * next-frame calls are kept apart until RunAsyncStage gathers them. Once Quit has ended the world,
 * Step does nothing and returns false.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Prefs.h"
#include "engine/RoutineScheduler.h"
#include "engine/Task.h"
#include "engine/World.h"

namespace engine {
namespace {
// Guards the current runtime for threads that post work to the main thread.
std::mutex currentMutex;
// Caps what a stall adds to game time: after a 2 s pause realTime moves by 2 s, but gameTime only
// by 1/3 s times timeScale.
constexpr double kMaxFrameDelta = 1.0 / 3.0;
}  // namespace

namespace detail {
// Records the frames of live tasks so that the destructor can free those still suspended.
void RegisterTaskFrame(void* address) {
    if (Runtime::Exists()) Runtime::Current().RegisterTaskFrame(address);
}
void UnregisterTaskFrame(void* address) {
    if (Runtime::Exists()) Runtime::Current().UnregisterTaskFrame(address);
}
}  // namespace detail

void MainThread::Post(std::function<void()> work) {
    // Held across the test and the call so current_ cannot change in between. Post takes
    // queueMutex_ inside this lock, so code holding queueMutex_ must not take currentMutex.
    // Without a runtime the work is dropped.
    std::lock_guard lock(currentMutex);
    if (Runtime::Exists()) Runtime::Current().Post(std::move(work));
}

void DelayMs::await_suspend(std::coroutine_handle<> continuation) const {
    Runtime& runtime = Runtime::Current();
    // 250 ms requested at real time 4.0 is due at 4.25 and resumes in the first async stage at or
    // after that.
    runtime.AddTimer(runtime.TimeData().realTime + milliseconds / 1000.0, [continuation] { continuation.resume(); });
}

void NextFrameAsync::await_suspend(std::coroutine_handle<> continuation) const {
    Runtime::Current().PostNextFrame([continuation] { continuation.resume(); });
}

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options) : clock_(std::move(options.clock)), dataFolder_(std::move(options.dataFolder)) {
    if (!clock_) clock_ = std::make_unique<SimClock>();
    {
        std::lock_guard lock(currentMutex);
        // Runtimes nest like a stack: the destructor puts previous_ back without looking at
        // current_, so they must be destroyed in reverse order of construction.
        previous_ = current_;
        current_ = this;
    }
    App::Reset();
    App::SetDataFolder(dataFolder_);
    Prefs::Open(dataFolder_);
    // Starting both from the clock's present reading makes realTime begin at zero and keeps
    // earlier clock time out of the first delta.
    startClock_ = lastClock_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>(*this);
    world_ = std::make_unique<World>(*this);
}

Runtime::~Runtime() {
    // Objects go first, with their disable and destroy calls, while every system still works.
    world_->DestroyEverything();
    while (!systemOrder_.empty()) {
        auto system = std::move(systemOrder_.back());
        systemOrder_.pop_back();
        // The entry leaves the lookup before the system is destroyed, so a search made during its
        // destructor does not find it.
        systems_.erase(std::find_if(systems_.begin(), systems_.end(),
                                    [&](const auto& entry) { return entry.second == system; }));
        system.reset();
    }
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    timers_.clear();
    nextFrame_.clear();
    // Tasks still waiting for something that will never come are freed here.
    while (!taskFrames_.empty()) {
        void* frame = *taskFrames_.begin();
        // Removed before destroy, and begin() is read anew each turn, because destroying one frame
        // can unregister others.
        taskFrames_.erase(taskFrames_.begin());
        std::coroutine_handle<>::from_address(frame).destroy();
    }
    routines_.reset();
    world_.reset();
    // Comes after the objects are gone, so preferences set in their destroy calls are still
    // flushed.
    Prefs::Close();
    std::lock_guard lock(currentMutex);
    current_ = previous_;
}

int Runtime::AddStageHook(FrameStage stage, std::function<void()> hook) {
    // One counter serves all stages, so an id alone is enough for RemoveStageHook to find its
    // hook.
    const int id = nextHookId_++;
    hooks_[static_cast<int>(stage)].push_back({id, std::move(hook)});
    return id;
}

void Runtime::RemoveStageHook(int id) {
    for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Runtime::RunHooks(FrameStage stage) {
    auto& list = hooks_[static_cast<int>(stage)];
    // An index and a fresh size each turn survive the list growing; a hook added to this same
    // stage still runs in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto run = list[i].run;  // a hook may add or remove hooks
        run();
    }
}

void Runtime::Post(std::function<void()> work) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Runtime::AddTimer(double realTimeDue, std::function<void()> work) {
    timers_.push_back({realTimeDue, std::move(work)});
}

// Stored with the current frame number, and only lower numbers are due: work set in frame 10 runs
// in frame 11, even if it was set before frame 10's async stage.
void Runtime::PostNextFrame(std::function<void()> work) { nextFrame_.emplace_back(time_.frameCount, std::move(work)); }

void Runtime::RunAsyncStage() {
    RunHooks(FrameStage::Async);
    // Timers and next-frame work become due now, in the order they were set.
    std::vector<std::function<void()>> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (time_.realTime >= it->due) {
            due.push_back(std::move(it->work));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = nextFrame_.begin(); it != nextFrame_.end();) {
        if (it->first < time_.frameCount) {
            due.push_back(std::move(it->second));
            it = nextFrame_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex_);
        // The queue is emptied under the lock but run outside it, so work can call Post without
        // deadlocking.
        batch = std::exchange(queue_, {});
    }
    // Posted work runs first, then due timers, then next-frame work.
    batch.insert(batch.end(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
    // Work queued while this runs waits for the next frame.
    for (auto& work : batch) {
        // One failing item is logged and the rest still run.
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

bool Runtime::Step(double dt) {
    if (ended_) return false;
    // 1. Begin.
    clock_->Advance(dt);
    const double now = clock_->Now();
    // A clock that steps back counts as no time passed.
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.realFrameDelta = std::min(elapsed, kMaxFrameDelta);
    time_.frameDelta = time_.realFrameDelta * time_.timeScale;
    // The first frame has no history and takes its own delta; later ones move a fifth of the way,
    // so 0.016 followed by a 0.026 frame gives 0.018.
    time_.smoothedFrameDelta =
        time_.frameCount == 0 ? time_.realFrameDelta
                              : time_.smoothedFrameDelta + 0.2 * (time_.realFrameDelta - time_.smoothedFrameDelta);
    time_.gameTime += time_.frameDelta;
    time_.realTime = now - startClock_;
    ++time_.frameCount;
    RunHooks(FrameStage::Begin);

    // 2. Start calls.
    world_->RunStarts();

    // 3. Fixed steps.
    fixedAccumulator_ += time_.frameDelta;
    // Runs as many whole steps as the time covers and carries the rest: with a 0.02 step, a 0.05
    // frame runs two and leaves 0.01. The small tolerance keeps rounding from delaying a step that
    // is due.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedStep) {
        fixedAccumulator_ -= time_.fixedStep;
        time_.inFixedStep = true;
        time_.fixedStepTime += time_.fixedStep;
        world_->RunPhysicsStep();
        RunHooks(FrameStage::PhysicsStep);
        // Inside the loop, so a routine waiting for physics steps can resume several times in one
        // frame, or not at all.
        routines_->RunPhysicsWaits();
        time_.inFixedStep = false;
    }

    // 4. Per-frame calls.
    RunHooks(FrameStage::Input);
    world_->RunFrame();
    // 5. Routines and timed calls.
    routines_->RunFrameWaits();
    RunHooks(FrameStage::TimedCalls);
    // 6. Asynchronous continuations.
    RunAsyncStage();
    // 7. Tweens. 8. Engine systems.
    RunHooks(FrameStage::Tweens);
    RunHooks(FrameStage::Systems);
    // 9. After-frame calls and render bookkeeping.
    world_->RunAfterFrame();
    RunHooks(FrameStage::Render);
    // 10. End-of-frame waits.
    routines_->RunEndOfFrame();
    // 11. Deferred destroys.
    world_->ProcessDestroys();
    // 12. Scene changes, preferences, quit.
    RunHooks(FrameStage::SceneChanges);
    // A second pass, so destroys requested by the scene-change hooks also take effect in this
    // frame.
    world_->ProcessDestroys();
    Prefs::FlushIfChanged();
    // Checked last, so a quit requested during the frame still lets all its stages finish.
    if (App::QuitRequested()) Quit();
    return !ended_;
}

void Runtime::Quit() {
    // Quit calls come while the objects still exist, and the flush follows the destroys so that
    // values set in either are written.
    world_->RunAppQuit();
    world_->DestroyEverything();
    Prefs::Flush();
    ended_ = true;
}

bool Runtime::StepUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    // Tested before any step, so a condition that already holds costs no frame.
    if (condition()) return true;
    for (int i = 0; i < maxFrames && !ended_; ++i) {
        Step(dt);
        if (condition()) return true;
    }
    return false;
}

void Runtime::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames && !ended_; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, double dt) {
    // The margin absorbs rounding: if ten steps of 0.1 add up to 0.9999999999999999, no eleventh
    // is taken for one second.
    const double until = time_.realTime + seconds - 1e-9;
    while (!ended_ && time_.realTime < until) Step(dt);
}

void Runtime::NotifyFocus(bool focused) { world_->NotifyFocus(focused); }
void Runtime::NotifyPause(bool paused) { world_->NotifyPause(paused); }

}  // namespace engine
