#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace detail {
void BeginWait(RoutineState& state, WaitSpec spec) { Runtime::Current().Routines().BeginWait(state, std::move(spec)); }

bool AwaitRoutine(RoutineState& state, const std::shared_ptr<RoutineState>& target) {
    return Runtime::Current().Routines().AwaitEnd(state, target);
}

std::shared_ptr<RoutineState> StartNested(RoutineState& state, Routine routine) {
    if (!state.owner || !state.ownerLife || !state.ownerLife->alive) return nullptr;
    return Runtime::Current().Routines().StartState(*state.owner, std::move(routine));
}
}  // namespace detail

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}

RoutineScheduler::~RoutineScheduler() {
    frameWaits_.clear();
    physicsWaits_.clear();
    endOfFrameWaits_.clear();
    auto states = std::exchange(states_, {});
    for (auto& [key, state] : states) {
        state->alive = false;
        state->waiters.clear();
        if (state->frame) state->frame.destroy();
        state->frame = {};
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    return RoutineHandle(StartState(owner, std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartState(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->frame = handle;
    state->owner = &owner;
    state->ownerLife = owner.Life();
    state->id = nextId_++;
    handle.promise().state = state.get();
    states_[state.get()] = state;
    owner.routines_.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state->alive || state->running) return;
    state->running = true;
    state->wait = WaitKind::None;
    state->frame.resume();
    state->running = false;
    if (state->frame.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || !state->alive) return;
    if (state->running) {
        // It stopped itself: it runs to its next wait and ends there.
        state->stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (!state->alive) return;
    state->alive = false;
    auto typed = Routine::Handle::from_address(state->frame.address());
    if (typed.done() && typed.promise().error) {
        const std::string owner = state->owner && state->ownerLife->alive ? state->owner->gameObject().name() : "?";
        Log::Exception("Routine of " + owner + " failed: " + Log::Describe(typed.promise().error));
    }
    state->frame.destroy();
    state->frame = {};
    if (state->ownerLife && state->ownerLife->alive) std::erase(state->owner->routines_, state);
    states_.erase(state.get());
    // Whoever waited for this routine goes on right away, however it ended.
    auto waiters = std::exchange(state->waiters, {});
    for (auto& waiter : waiters)
        if (waiter->alive && waiter->wait == WaitKind::Routine) Resume(waiter);
}

void RoutineScheduler::BeginWait(RoutineState& state, WaitSpec spec) {
    auto it = states_.find(&state);
    if (it == states_.end()) return;
    const TimeState& time = runtime_.TimeData();
    state.wait = spec.kind;
    state.waitBeganFrame = time.frameCount;
    state.condition = std::move(spec.condition);
    switch (spec.kind) {
        case WaitKind::Frames: state.targetFrame = time.frameCount + spec.frames; break;
        case WaitKind::GameSeconds: state.targetTime = time.gameTime + spec.seconds; break;
        case WaitKind::RealSeconds: state.targetTime = time.realTime + spec.seconds; break;
        default: break;
    }
    switch (spec.kind) {
        case WaitKind::PhysicsStep: physicsWaits_.push_back(it->second); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(it->second); break;
        default: frameWaits_.push_back(it->second); break;
    }
}

bool RoutineScheduler::AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target) {
    auto it = states_.find(&waiter);
    if (!target || !target->alive || it == states_.end()) return false;
    waiter.wait = WaitKind::Routine;
    waiter.waitBeganFrame = runtime_.TimeData().frameCount;
    target->waiters.push_back(it->second);
    return true;
}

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
    auto batch = std::exchange(frameWaits_, {});
    std::vector<std::shared_ptr<RoutineState>> still;
    for (auto& state : batch) {
        if (!state->alive) continue;
        // A wait begun this frame is first tested next frame.
        if (state->waitBeganFrame >= frame) {
            still.push_back(state);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*state);
        } catch (...) {
            Log::Exception("Routine wait condition failed: " + Log::Describe(std::current_exception()));
            Stop(state);
            continue;
        }
        if (ready)
            Resume(state);
        else
            still.push_back(state);
    }
    // Older waits first, then the ones begun while this stage ran.
    still.insert(still.end(), frameWaits_.begin(), frameWaits_.end());
    frameWaits_ = std::move(still);
}

void RoutineScheduler::RunPhysicsWaits() {
    auto batch = std::exchange(physicsWaits_, {});
    for (auto& state : batch)
        if (state->alive && state->wait == WaitKind::PhysicsStep) Resume(state);
}

void RoutineScheduler::RunEndOfFrame() {
    auto batch = std::exchange(endOfFrameWaits_, {});
    for (auto& state : batch)
        if (state->alive && state->wait == WaitKind::EndOfFrame) Resume(state);
}

}  // namespace engine
