/*
 * Advances tweens once a frame from a stage hook and lets handles control them in between. Run
 * visits the list in order; Evaluate adds the clock's delta to the elapsed time, Begin reads the
 * start value once, and Advance or Retreat writes the eased value and runs callbacks, with Finish
 * closing a completed tween. Callbacks may rewind, turn, complete or kill the very tween being
 * evaluated, so such controls raise its generation or mark it killed, and the interrupted code
 * checks both before going on. Dead tweens leave the list only in Prune, which waits until Run is
 * over.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/tween/detail/TweenState.h"

namespace engine {
namespace {

using detail::TweenState;

// Clock sums drift by a few ulps; without slack a 1 s tween at 60 frames a second could end a frame late.
constexpr double kSlack = 1e-6;

float Eased(const TweenState& s, float fraction) {
    // A curve has its own time axis: with its last key at 2, fraction 0.5 is evaluated at 1. A
    // curve of length 0 gets the plain fraction.
    if (s.curve) {
        const float length = s.curve->Duration();
        return s.curve->Evaluate(length > 0 ? fraction * length : fraction);
    }
    return Easing::Evaluate(s.ease, fraction);
}

// Also guards the divisions by duration: a tween of a microsecond or less is handled as instant,
// whatever its loop count.
bool CanLoop(const TweenState& s) { return s.duration > kSlack; }

// Where the last cycle leaves the value: at the end, or back at the start after an even number of yoyo cycles.
float FinalFraction(const TweenState& s) {
    // Two yoyo cycles end at 0, three at 1. An endless tween has no last cycle and gets 1, which
    // is where Complete leaves it.
    return CanLoop(s) && s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0 ? 0.0f : 1.0f;
}

// The eased-to-be fraction at a position (seconds after the delay) inside the tween's cycles.
float FractionAt(const TweenState& s, double position) {
    if (position <= kSlack) return 0.0f;
    if (!CanLoop(s)) return FinalFraction(s);
    // With duration 1 and yoyo, position 1.25 lies in cycle 1 at fraction 0.25; the cycle is odd,
    // so the result is 0.75.
    const double cycle = std::floor((position + kSlack) / s.duration);
    if (s.loops > 0 && cycle >= s.loops) return FinalFraction(s);
    // The slack can count a cycle as done slightly early, which makes the remainder a tiny
    // negative number; the clamp turns it into 0.
    double fraction = std::clamp((position - cycle * s.duration) / s.duration, 0.0, 1.0);
    if (s.loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0) fraction = 1 - fraction;
    return static_cast<float>(fraction);
}

}  // namespace

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Tweens, [this] { Run(); });
}

TweenSystem::~TweenSystem() { runtime_.RemoveStageHook(hookId_); }

TweenSystem& TweenSystem::Current() { return Runtime::Current().System<TweenSystem>(); }

std::shared_ptr<TweenState> TweenSystem::Add(Object* target, std::function<void()> capture,
                                             std::function<void(float)> apply, double duration) {
    if (target && target->IsDestroyed()) return nullptr;
    auto state = std::make_shared<TweenState>();
    state->system = this;
    if (target) {
        state->target = Ref<Object>(target);
        // Remembers that there was a target at all, so that IsLive can tell a destroyed target
        // from a tween made without one.
        state->hasTarget = true;
    }
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    state->duration = std::max(0.0, duration);
    state->autoKill = defaultAutoKill_;
    const TimeState& time = runtime_.TimeData();
    // Both clocks are noted, so the first delta covers only the time since now, and a later switch
    // between game and real time causes no jump.
    state->lastGameTime = time.gameTime;
    state->lastRealTime = time.realTime;
    tweens_.push_back(state);
    return state;
}

bool TweenSystem::IsLive(const TweenState& s) {
    if (s.killed || (s.hasTarget && !s.target) || (s.hasLink && !s.link)) return false;
    // A nested tween lives only as long as its owner; the recursion climbs through owners that are
    // nested themselves.
    if (!s.nested) return true;
    const auto owner = s.owner.lock();
    return owner && IsLive(*owner);
}

std::int64_t TweenSystem::CycleOf(const TweenState& s) {
    if (!CanLoop(s)) return 0;
    const double position = std::max(0.0, s.elapsed - s.delay);
    auto cycle = static_cast<std::int64_t>(std::floor((position + kSlack) / s.duration));
    // Past the end the last cycle is reported: with duration 1 and 3 loops, position 4.5 gives 2,
    // not 4.
    if (s.loops > 0) cycle = std::min<std::int64_t>(cycle, s.loops - 1);
    return cycle;
}

double TweenSystem::CyclesLength(const TweenState& s) { return CanLoop(s) ? s.duration * std::max(1, s.loops) : 0.0; }

void TweenSystem::Seek(const std::shared_ptr<TweenState>& state, double time) {
    TweenState& s = *state;
    if (!IsLive(s)) return;
    const double end = s.delay + CyclesLength(s);
    time = std::clamp(time, 0.0, end);
    // A step back, or away from the end of a completed tween, only writes the value. Differences
    // within the slack do not count as a step back.
    if (time < s.elapsed - kSlack || (s.completed && time < end - kSlack)) {
        s.completed = false;
        s.elapsed = time;
        const double position = std::max(0.0, time - s.delay);
        // The count is set to the cycles done at this position, so moving forwards again runs the
        // later cycles' callbacks once more.
        s.completedLoops = CanLoop(s) ? static_cast<std::int64_t>(std::floor((position + kSlack) / s.duration)) : 0;
        if (s.started) Write(state, FractionAt(s, position));
        return;
    }
    if (s.completed) return;
    s.elapsed = time;
    if (s.elapsed + kSlack < s.delay) return;
    if (!s.started && !Begin(state)) return;
    Advance(state, std::max(0.0, s.elapsed - s.delay));
}

void TweenSystem::Run() {
    running_ = true;
    // Tweens made during this stage wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The shared pointer is copied, since a callback that makes a tween may reallocate the
        // list.
        auto state = tweens_[i];  // a callback may kill it; it lives until this iteration ends
        // Nested tweens are positioned through Seek, not by their own clocks.
        if (!state->nested) Evaluate(state);
    }
    // Must be cleared before Prune, which does nothing while it is set.
    running_ = false;
    Prune();
}

void TweenSystem::Evaluate(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    if (!IsLive(s)) return;
    const TimeState& time = runtime_.TimeData();
    const double delta = s.realTime ? time.realTime - s.lastRealTime : time.gameTime - s.lastGameTime;
    // The clocks are noted before the pause check, so time spent paused is dropped instead of
    // arriving as one large step on resuming.
    s.lastGameTime = time.gameTime;
    s.lastRealTime = time.realTime;
    if (s.paused || s.completed) return;
    if (s.backwards) {
        // The way back stops at the end of the delay; the delay itself is not played backwards.
        s.elapsed = std::max(s.delay, s.elapsed - std::max(0.0, delta));
        Retreat(state);
        return;
    }
    s.elapsed += std::max(0.0, delta);
    if (s.elapsed + kSlack < s.delay) return;
    // Taken before Begin, because the start callback may rewind, complete or pause the tween, and
    // advancing afterwards would overwrite that.
    const std::uint64_t generation = s.generation;
    if (!s.started && (!Begin(state) || s.generation != generation || s.paused)) return;
    // Time beyond the delay carries over: a delay of 0.5 with 0.52 elapsed starts at position
    // 0.02.
    Advance(state, std::max(0.0, s.elapsed - s.delay));
}

bool TweenSystem::Begin(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    // Set before any callback, so that a Complete called from one does not begin the tween again.
    // Rewind leaves it set, so a restart reuses the start value already read.
    s.started = true;
    if (s.capture) {
        try {
            s.capture();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        if (!IsLive(s)) return false;
    }
    return Call(state, s.onStart);
}

void TweenSystem::Advance(const std::shared_ptr<TweenState>& state, double position) {
    TweenState& s = *state;
    const std::uint64_t generation = s.generation;
    const auto still = [&] { return IsLive(s) && s.generation == generation; };

    if (!CanLoop(s)) {
        Write(state, FinalFraction(s));
        if (!Call(state, s.onUpdate) || !still()) return;
        ++s.completedLoops;
        if (!Call(state, s.onStepComplete) || !still()) return;
        Finish(state);
        return;
    }

    const double cycle = std::floor((position + kSlack) / s.duration);  // cycles done
    if (s.loops > 0 && cycle >= s.loops) {
        Write(state, FinalFraction(s));
        if (!Call(state, s.onUpdate) || !still()) return;
        while (s.completedLoops < s.loops) {
            ++s.completedLoops;
            if (!Call(state, s.onStepComplete) || !still()) return;
        }
        Finish(state);
        return;
    }

    Write(state, FractionAt(s, position));
    if (!Call(state, s.onUpdate) || !still()) return;
    const auto reached = static_cast<std::int64_t>(cycle);
    // A long frame writes once but reports every cycle it passed: with duration 0.1 and one cycle
    // reported, position 0.35 runs the callback twice, for cycles 2 and 3.
    while (s.completedLoops < reached) {
        ++s.completedLoops;
        if (!Call(state, s.onStepComplete) || !still()) return;
    }
}

void TweenSystem::Retreat(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    const std::uint64_t generation = s.generation;
    const double position = std::max(0.0, s.elapsed - s.delay);
    // The cycles ahead of this position are to be done again, with their callbacks.
    if (CanLoop(s))
        s.completedLoops = std::min(s.completedLoops, static_cast<std::int64_t>(std::floor(position / s.duration)));
    else if (position <= kSlack)
        s.completedLoops = 0;
    Write(state, FractionAt(s, position));
    if (!Call(state, s.onUpdate) || !IsLive(s) || s.generation != generation) return;
    if (position > kSlack) return;
    s.paused = true;
    // A smooth rewind ends at elapsed 0, so the delay counts again. Otherwise the tween stays
    // turned backwards at the end of its delay, and PlayForward sets off without waiting.
    if (s.forwardsAtStart) {
        s.backwards = false;
        s.forwardsAtStart = false;
        s.elapsed = 0;
    }
}

void TweenSystem::PlayBackwards(const std::shared_ptr<TweenState>& state, bool rewindAtStart) {
    TweenState& s = *state;
    if (!IsLive(s)) return;
    if (!s.started) {
        // Nothing was written yet: it already stands at its start.
        if (rewindAtStart) Rewind(state, false);
        return;
    }
    if (s.completed) {
        // It ran to its end: the way back starts there, whatever time has passed since.
        const double cycles = CanLoop(s) ? s.duration * std::max(1, s.loops) : 0.0;
        // Elapsed may not match the end: Complete leaves it where it was, say 0.3 of 1 second, and
        // a frame may overshoot to 1.01. Both become 1, so the way back takes the full second.
        s.elapsed = s.delay + cycles;
        s.completed = false;
    }
    ++s.generation;
    s.backwards = true;
    s.forwardsAtStart = rewindAtStart;
    s.paused = false;
}

void TweenSystem::PlayForward(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    if (!IsLive(s) || s.completed) return;
    // Raised only on a real turn, so a call from the callback of a tween already playing forwards
    // does not cut its update short.
    if (s.backwards) ++s.generation;
    s.backwards = false;
    s.forwardsAtStart = false;
    s.paused = false;
}

std::vector<std::shared_ptr<TweenState>> TweenSystem::LiveWhere(
    const std::function<bool(const TweenState&)>& pick) const {
    std::vector<std::shared_ptr<TweenState>> picked;
    for (const auto& state : tweens_)
        if (IsLive(*state) && pick(*state)) picked.push_back(state);
    return picked;
}

void TweenSystem::Finish(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    s.completed = true;
    // Rewind and PlayBackwards raise the number too, so finding it unchanged after the callback
    // means the tween was neither restarted nor turned back.
    const std::uint64_t generation = ++s.generation;
    Call(state, s.onComplete);
    // A completion callback may have restarted it; then it stays.
    if (s.autoKill && s.generation == generation) s.killed = true;
}

void TweenSystem::Write(const std::shared_ptr<TweenState>& state, float fraction) {
    TweenState& s = *state;
    if (!s.apply || !IsLive(s)) return;
    try {
        s.apply(Eased(s, fraction));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

bool TweenSystem::Call(const std::shared_ptr<TweenState>& state, const std::function<void()>& fn) {
    if (fn) {
        // A copy: the callback may replace itself through its handle.
        const auto callback = fn;
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    // Checked even when there is no callback, so callers can rely on the result alone.
    return IsLive(*state);
}

void TweenSystem::Complete(const std::shared_ptr<TweenState>& state) {
    TweenState& s = *state;
    if (!IsLive(s) || s.completed) return;
    // Raised first, so that an Advance or Retreat whose callback called this stops instead of
    // continuing after the completion.
    const std::uint64_t generation = ++s.generation;
    const auto still = [&] { return IsLive(s) && s.generation == generation; };
    s.backwards = false;
    s.forwardsAtStart = false;
    // A tween still in its delay has to read its start value and run its start callback before the
    // end can be written.
    if (!s.started && (!Begin(state) || !still())) return;
    Write(state, FinalFraction(s));
    if (!Call(state, s.onUpdate) || !still()) return;
    ++s.completedLoops;
    if (!Call(state, s.onStepComplete) || !still()) return;
    Finish(state);
    Prune();
}

void TweenSystem::Kill(const std::shared_ptr<TweenState>& state, bool complete) {
    if (complete) Complete(state);
    // During the stage this flag alone stops the tween; Run's closing Prune removes it from the
    // list.
    state->killed = true;
    Prune();
}

void TweenSystem::Rewind(const std::shared_ptr<TweenState>& state, bool play) {
    TweenState& s = *state;
    if (!IsLive(s)) return;
    ++s.generation;
    s.elapsed = 0;
    s.completedLoops = 0;
    s.completed = false;
    s.backwards = false;
    s.forwardsAtStart = false;
    s.paused = !play;
    const TimeState& time = runtime_.TimeData();
    s.lastGameTime = time.gameTime;
    s.lastRealTime = time.realTime;
    // Before the start value has been read there is nothing to write back.
    if (s.started) Write(state, 0);
}

int TweenSystem::KillWhere(const std::function<bool(const TweenState&)>& pick, bool complete) {
    // Works on a snapshot, because completion callbacks may add or kill tweens; those added
    // meanwhile are not killed.
    const auto picked = LiveWhere(pick);
    int killed = 0;
    for (const auto& state : picked) {
        // An earlier completion may have killed it already.
        if (!IsLive(*state)) continue;
        if (complete) Complete(state);
        // Needed after Complete as well: a tween with auto-kill off, or one restarted by its own
        // callback, is still live here.
        state->killed = true;
        ++killed;
    }
    Prune();
    return killed;
}

void TweenSystem::Prune() {
    // Erasing during Run would shift the entries under its index and leave its count too large.
    if (running_) return;
    std::erase_if(tweens_, [](const auto& state) { return !IsLive(*state); });
}

}  // namespace engine
