#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that finishes later: a scene load, a localisation start-up, a review prompt. Routines and tasks
// can co_await it; a callback added once it is done runs at once.
class Operation {
public:
    Operation();

    bool IsDone() const { return state_->done; }
    // Done, but what it was for did not happen (an unknown scene, for instance).
    bool Failed() const { return state_->failed; }
    float Progress() const { return state_->progress; }
    void SetProgress(float progress) { state_->progress = progress; }
    void OnDone(std::function<void()> callback) const;
    // Marks it done and runs the callbacks, in the order they were added.
    void Complete();
    void Fail();

    // Awaiting from a routine: polled once per frame.
    void Resume() const {}
    // Awaiting from a task: the continuation is queued to the main thread when it completes.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const {}

    bool operator==(const Operation& other) const { return state_ == other.state_; }

private:
    struct State {
        bool done = false;
        bool failed = false;
        float progress = 0;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
