/*
 * Delivers the outcome of a load to its waiters through a State that copies of a handle share.
 * OnDone and await_suspend queue callbacks there; Finish stores the table, then runs them.
 */
#include "engine/localization/TableLoad.h"

#include <utility>

#include "engine/MainThread.h"

namespace engine {

std::shared_ptr<const StringTable> TableLoad::Result() const {
    return state_ && state_->done ? state_->table : nullptr;
}

void TableLoad::OnDone(std::function<void(const TableLoad&)> callback) const {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    // Weak, so a callback that keeps its own handle does not keep the load alive for ever.
    std::weak_ptr<State> weak = state_;
    state_->callbacks.push_back([callback = std::move(callback), weak] {
        // Once the last handle is gone the lock fails and the callback is skipped.
        if (auto state = weak.lock()) callback(TableLoad(std::move(state)));
    });
}

// Needs a non-null state_, which await_ready returning false guarantees.
void TableLoad::await_suspend(std::coroutine_handle<> continuation) const {
    state_->callbacks.push_back([continuation] { MainThread::Post([continuation] { continuation.resume(); }); });
}

void TableLoad::Finish(State& state, std::shared_ptr<const StringTable> table) {
    if (state.done) return;
    // Set before the callbacks run, so an OnDone made inside one fires at once.
    state.done = true;
    state.table = std::move(table);
    auto callbacks = std::exchange(state.callbacks, {});
    for (auto& callback : callbacks) callback();
}

}  // namespace engine
