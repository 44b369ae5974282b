#include "engine/timed/TimedCallSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {
namespace {
// Game time is a sum of frame deltas; without slack a 0.5 s call at 60 frames a second could run a frame late.
constexpr double kSlack = 1e-6;
}  // namespace

TimedCallSystem::TimedCallSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::TimedCalls, [this] { Run(); });
}

TimedCallSystem::~TimedCallSystem() { runtime_.RemoveStageHook(hookId_); }

TimedCallSystem& TimedCallSystem::Current() { return Runtime::Current().System<TimedCallSystem>(); }

void TimedCallSystem::Schedule(Component& component, std::string_view name, TimedCalls::Invoke invoke,
                               double delaySeconds, double periodSeconds) {
    Call call;
    call.target = Ref<Component>(&component);
    call.name = std::string(name);
    call.invoke = std::move(invoke);
    call.due = runtime_.TimeData().gameTime + std::max(0.0, delaySeconds);
    call.period = periodSeconds;
    call.seq = nextSeq_++;
    calls_.push_back(std::move(call));
}

void TimedCallSystem::Cancel(const Component* component, const std::string_view* name) {
    for (Call& call : calls_)
        if (call.target.get() == component && (!name || call.name == *name)) call.cancelled = true;
}

bool TimedCallSystem::IsPending(const Component* component, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.target && call.target.get() == component && call.name == name;
    });
}

void TimedCallSystem::Run() {
    const double now = runtime_.TimeData().gameTime;
    struct Due {
        double when;
        std::uint64_t seq;
        std::size_t index;
        bool operator<(const Due& other) const { return when != other.when ? when < other.when : seq < other.seq; }
    };
    // Picked before any runs: calls made while this stage runs wait for the next one, so a delay of 0 never runs
    // inside its own stage.
    std::vector<Due> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        if (!call.cancelled && call.target && call.due <= now + kSlack)
            due.push_back({call.due, call.seq, i});
    }
    std::sort(due.begin(), due.end());

    // Nothing is erased until the end, so the indices hold; each entry is read again because an earlier call may
    // have cancelled it or destroyed its component.
    for (const Due& entry : due) {
        Call& call = calls_[entry.index];
        if (call.cancelled || !call.target) continue;
        Component* target = call.target.get();
        TimedCalls::Invoke invoke = call.invoke;  // the call may add calls and move the vector
        if (call.period > 0)
            call.due += call.period;
        else
            call.cancelled = true;
        try {
            invoke(*target);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.target; });
}

}  // namespace engine
