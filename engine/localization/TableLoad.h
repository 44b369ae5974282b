#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/localization/StringTable.h"

namespace engine {

// A string table asked for with Localization::LoadTable, done in the asynchronous stage of a later frame. Tasks
// and routines can co_await it: the await gives the table, or none when there is no such table, and never
// throws. An empty handle reads as done with none.
class TableLoad {
public:
    TableLoad() = default;

    bool IsDone() const { return !state_ || state_->done; }
    // Done without a table.
    bool Failed() const { return IsDone() && !Result(); }
    // The table once done; none before and when there is none.
    std::shared_ptr<const StringTable> Result() const;

    // Runs when the load is done, or at once if it is.
    void OnDone(std::function<void(const TableLoad&)> callback) const;

    // Awaiting from a routine: polled once per frame.
    std::shared_ptr<const StringTable> Resume() const { return Result(); }
    // Awaiting from a task: the continuation is queued to the main thread when the load is done.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) const;
    std::shared_ptr<const StringTable> await_resume() const { return Result(); }

private:
    friend class LocalizationSystem;
    struct State {
        bool done = false;
        std::shared_ptr<const StringTable> table;
        std::vector<std::function<void()>> callbacks;
    };

    explicit TableLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Marks the load done with `table` (none for no table) and runs the callbacks in the order added.
    static void Finish(State& state, std::shared_ptr<const StringTable> table);

    std::shared_ptr<State> state_;
};

}  // namespace engine
