/*
 * Drives coroutine frames from their start to their end. StartState wraps a frame in a pooled,
 * counted RoutineState, lists it with its owner and resumes it at once. Each suspending co_await
 * then comes back through BeginWait or AwaitEnd, which file the state in a wait list or among
 * another routine's waiters. The Run methods hand what is due to Resume, and Finish destroys the
 * frame and wakes the waiters. A routine that ends early may stay in a wait list until the next
 * pass, which skips it by its alive flag.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace detail {
// The state was built with placement new in pool memory, so it is destroyed by hand and returned
// with the size it was allocated with; a plain delete would be wrong.
void ReleaseRoutineState(RoutineState* state) noexcept {
    if (--state->refs > 0) return;
    state->~RoutineState();
    BlockPool::Free(state, sizeof(RoutineState));
}

void BeginWait(RoutineState& state, WaitSpec&& spec) { Runtime::Current().Routines().BeginWait(state, std::move(spec)); }

bool AwaitRoutine(RoutineState& state, const RoutinePtr& target) {
    return Runtime::Current().Routines().AwaitEnd(state, target);
}

RoutinePtr StartNested(RoutineState& state, Routine routine) {
    // A null result makes RoutineAwaiter ready at once, so the awaiting body goes on without
    // waiting, and the unstarted routine is destroyed with the parameter.
    if (!state.owner || state.owner->IsDestroyed()) return nullptr;
    return Runtime::Current().Routines().StartState(*state.owner, std::move(routine));
}
}  // namespace detail

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}

// Every routine belongs to a component, and the world destroys its components (ending their routines)
// before the scheduler goes; what is left in the wait lists has ended already.
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    return RoutineHandle(StartState(owner, std::move(routine)));
}

RoutinePtr RoutineScheduler::StartState(Component& owner, Routine routine) {
    // Release empties the Routine, whose destructor would otherwise destroy the frame. A routine
    // that was already started or moved from gives an empty handle and starts nothing.
    Routine::Handle handle = routine.Release();
    if (!handle) return nullptr;
    void* memory = detail::BlockPool::Allocate(sizeof(RoutineState));
    RoutinePtr state(new (memory) RoutineState);
    state->frame = handle;
    state->owner = &owner;
    // Must be set before the first resume, because the awaiters reach the state through the
    // promise.
    handle.promise().state = state.get();
    state->ownerSlot = owner.state_->routines.size();
    // Listed before Resume, since the body may run to its end there and Finish then removes it by
    // its slot. The returned state can therefore already be ended.
    owner.state_->routines.push_back(state);
    ++running_;
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const RoutinePtr& state) {
    // Resuming a frame that is already executing is undefined, so a nested call for a running
    // routine does nothing.
    if (!state->alive || state->running) return;
    state->running = true;
    state->wait = WaitKind::None;
    state->frame.resume();
    state->running = false;
    // A routine that asked to stop may just have registered a new wait; Finish marks it dead, and
    // the stale entry is skipped later.
    if (state->frame.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Stop(const RoutinePtr& state) {
    if (!state || !state->alive) return;
    if (state->running) {
        // It stopped itself: it runs to its next wait and ends there.
        state->stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(const RoutinePtr& state) {
    if (!state->alive) return;
    // Cleared first, so a Stop reached from the destructors run by frame.destroy() returns at once
    // instead of destroying the frame twice.
    state->alive = false;
    // A routine that destroyed its own owner ends here with the owner marked dead but not yet freed.
    Component* owner = state->owner;
    const bool ownerLive = owner && !owner->IsDestroyed();
    // The stored handle is untyped, so the typed one is rebuilt to reach the promise. The error
    // lives inside the frame and has to be logged before the frame is destroyed.
    auto typed = Routine::Handle::from_address(state->frame.address());
    if (typed.done() && typed.promise().error) {
        const std::string name = ownerLive ? owner->gameObject().name() : "?";
        Log::Exception("Routine of " + name + " failed: " + Log::Describe(typed.promise().error));
    }
    state->frame.destroy();
    state->frame = {};
    if (ownerLive) {
        auto& list = owner->state_->routines;
        if (state->ownerSlot < list.size() && list[state->ownerSlot] == state) {
            // Fills the gap with the last entry and corrects that entry's slot: removing slot 1 of
            // four moves entry 3 to slot 1. When the routine is itself last, this moves it onto
            // itself, which RoutinePtr's by-value assignment allows.
            list[state->ownerSlot] = std::move(list.back());
            list[state->ownerSlot]->ownerSlot = state->ownerSlot;
            list.pop_back();
        }
    }
    --running_;
    // Whoever waited for this routine goes on right away, however it ended.
    auto waiters = std::exchange(state->waiters, {});
    // A waiter that was stopped, or that has since gone on to another wait, is passed over.
    for (auto& waiter : waiters)
        if (waiter->alive && waiter->wait == WaitKind::Routine) Resume(waiter);
}

void RoutineScheduler::BeginWait(RoutineState& state, WaitSpec&& spec) {
    if (!state.alive) return;
    // The count lives in the state itself, so a new counted pointer can be made from a plain
    // reference.
    RoutinePtr self(&state);
    const TimeState& time = runtime_.TimeData();
    state.wait = spec.kind;
    state.waitBeganFrame = time.frameCount;
    if (spec.kind == WaitKind::Until || spec.kind == WaitKind::While || spec.kind == WaitKind::Poll)
        state.condition = std::move(spec.condition);
    // Targets are absolute and start from the current frame's values: Frames(3) begun in frame 10
    // is due in frame 13, and GameSeconds(2) begun at game time 5 is due at 7.
    switch (spec.kind) {
        case WaitKind::Frames: state.targetFrame = time.frameCount + spec.frames; break;
        case WaitKind::GameSeconds: state.targetTime = time.gameTime + spec.seconds; break;
        case WaitKind::RealSeconds: state.targetTime = time.realTime + spec.seconds; break;
        default: break;
    }
    switch (spec.kind) {
        case WaitKind::PhysicsStep: physicsWaits_.push_back(std::move(self)); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(std::move(self)); break;
        default: frameWaits_.push_back(std::move(self)); break;
    }
}

bool RoutineScheduler::AwaitEnd(RoutineState& waiter, const RoutinePtr& target) {
    // False tells the awaiter not to suspend, so the body continues at once.
    if (!target || !target->alive || !waiter.alive) return false;
    waiter.wait = WaitKind::Routine;
    waiter.waitBeganFrame = runtime_.TimeData().frameCount;
    target->waiters.push_back(RoutinePtr(&waiter));
    return true;
}

// An empty Until or Poll condition is never ready, while an empty While condition is ready at the
// first test.
bool RoutineScheduler::Ready(RoutineState& state) {
    const TimeState& time = runtime_.TimeData();
    switch (state.wait) {
        case WaitKind::Frames: return time.frameCount >= state.targetFrame;
        case WaitKind::GameSeconds: return time.gameTime >= state.targetTime;
        case WaitKind::RealSeconds: return time.realTime >= state.targetTime;
        case WaitKind::Until:
        case WaitKind::Poll: return state.condition && state.condition();
        case WaitKind::While: return !state.condition || !state.condition();
        default: return false;
    }
}

void RoutineScheduler::RunFrameWaits() {
    const std::int64_t frame = runtime_.TimeData().frameCount;
    // The batch is kept in place and the two lists swap storage each frame, so a frame allocates nothing.
    std::vector<RoutinePtr> batch = std::exchange(frameWaits_, std::move(spareFrameWaits_));
    // Entries before kept are the waits still pending, in their old order. Since kept never passes
    // i, moving an entry down cannot overwrite one not yet looked at.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const RoutinePtr& state = batch[i];
        if (!state->alive) continue;
        // A wait begun this frame is first tested next frame.
        if (state->waitBeganFrame >= frame) {
            batch[kept++] = std::move(batch[i]);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*state);
        } catch (...) {
            Log::Exception("Routine wait condition failed: " + Log::Describe(std::current_exception()));
            // A throwing condition ends only its own routine; its waiters still resume through
            // Finish.
            Stop(state);
            continue;
        }
        // A resumed entry is not kept: if the body waits again, BeginWait adds a fresh one to
        // frameWaits_, never to this local batch, so the reference into it stays valid.
        if (ready)
            Resume(state);
        else
            batch[kept++] = std::move(batch[i]);
    }
    batch.erase(batch.begin() + static_cast<std::ptrdiff_t>(kept), batch.end());
    // Older waits first, then the ones begun while this stage ran.
    batch.insert(batch.end(), std::make_move_iterator(frameWaits_.begin()), std::make_move_iterator(frameWaits_.end()));
    frameWaits_.clear();
    // After the swap batch is the cleared list, whose storage is kept for the next frame.
    std::swap(frameWaits_, batch);
    spareFrameWaits_ = std::move(batch);
}

void RoutineScheduler::RunPhysicsWaits() {
    // Taking the whole list first means a wait begun by a resumed routine lands in the new list
    // and is held until the next fixed step.
    auto batch = std::exchange(physicsWaits_, {});
    for (auto& state : batch)
        if (state->alive && state->wait == WaitKind::PhysicsStep) Resume(state);
}

void RoutineScheduler::RunEndOfFrame() {
    // As with physics waits, a loop that awaits EndOfFrame runs once per frame rather than again
    // in this pass.
    auto batch = std::exchange(endOfFrameWaits_, {});
    for (auto& state : batch)
        if (state->alive && state->wait == WaitKind::EndOfFrame) Resume(state);
}

}  // namespace engine
