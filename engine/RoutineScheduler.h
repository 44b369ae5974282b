#pragma once

#include <memory>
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
    RoutinePtr StartState(Component& owner, Routine routine);
    void Stop(const RoutinePtr& state);
    void BeginWait(RoutineState& state, WaitSpec&& spec);
    bool AwaitEnd(RoutineState& waiter, const RoutinePtr& target);

    void RunFrameWaits();    // next-frame, time and condition waits
    void RunPhysicsWaits();  // after each fixed step
    void RunEndOfFrame();
    std::size_t RunningCount() const { return running_; }

private:
    void Resume(const RoutinePtr& state);
    void Finish(const RoutinePtr& state);
    bool Ready(RoutineState& state);

    Runtime& runtime_;
    std::size_t running_ = 0;
    std::vector<RoutinePtr> frameWaits_;
    std::vector<RoutinePtr> spareFrameWaits_;  // empty; its storage is reused by the next frame's list
    std::vector<RoutinePtr> physicsWaits_;
    std::vector<RoutinePtr> endOfFrameWaits_;
};

}  // namespace engine
