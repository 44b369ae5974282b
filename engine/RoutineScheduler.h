#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Runtime;

// Runs the routines of all components: resumes each when its wait is over, in the order the waits began.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    std::shared_ptr<RoutineState> StartState(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void BeginWait(RoutineState& state, WaitSpec spec);
    bool AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target);

    void RunFrameWaits();    // next-frame, time and condition waits
    void RunPhysicsWaits();  // after each fixed step
    void RunEndOfFrame();
    std::size_t RunningCount() const { return states_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    bool Ready(RoutineState& state);

    Runtime& runtime_;
    std::uint64_t nextId_ = 1;
    std::unordered_map<const RoutineState*, std::shared_ptr<RoutineState>> states_;
    std::vector<std::shared_ptr<RoutineState>> frameWaits_;
    std::vector<std::shared_ptr<RoutineState>> physicsWaits_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits_;
};

}  // namespace engine
