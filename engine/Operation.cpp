/*
 * Implements a completion state shared by copies of an operation, with callbacks that run once.
 */
#include "engine/Operation.h"

#include <utility>

#include "engine/MainThread.h"

namespace engine {

Operation::Operation() : state_(std::make_shared<State>()) {}

void Operation::OnDone(std::function<void()> callback) const {
    if (!callback) return;
    if (state_->done)
        callback();
    else
        state_->callbacks.push_back(std::move(callback));
}

void Operation::Complete() {
    if (state_->done) return;
    // Set before the callbacks run, so one that calls OnDone gets its callback run at once instead
    // of queued on a finished operation.
    state_->done = true;
    state_->progress = 1;
    auto callbacks = std::exchange(state_->callbacks, {});
    for (auto& callback : callbacks) callback();
}

void Operation::Fail() {
    if (state_->done) return;
    // Set before Complete so callbacks already see Failed().
    state_->failed = true;
    Complete();
}

void Operation::await_suspend(std::coroutine_handle<> continuation) const {
    OnDone([continuation] { MainThread::Post([continuation] { continuation.resume(); }); });
}

}  // namespace engine
