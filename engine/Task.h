#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

namespace detail {
// The runtime keeps track of suspended task frames so it can free them when it ends.
void RegisterTaskFrame(void* address);
void UnregisterTaskFrame(void* address);

template <class T>
struct TaskResult {
    std::optional<T> value;
    void Set(T v) { value = std::move(v); }
    T Take() { return std::move(*value); }
};
template <>
struct TaskResult<void> {
    void Take() {}
};

template <class T>
struct TaskState {
    bool done = false;
    bool observed = false;  // someone awaited it or asked for its result
    bool forgotten = false;
    TaskResult<T> result;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;

    ~TaskState() {
        // A failure nobody looked at must not vanish.
        if (error && !observed) Log::Exception(error);
    }
};

template <class T, class Promise>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromiseBase() { RegisterTaskFrame(std::coroutine_handle<Promise>::from_promise(Self()).address()); }
    ~TaskPromiseBase() { UnregisterTaskFrame(std::coroutine_handle<Promise>::from_promise(Self()).address()); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;

    Promise& Self() { return static_cast<Promise&>(*this); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept {
        state->done = true;
        if (state->error && state->forgotten && !state->observed) {
            state->observed = true;
            Log::Exception(state->error);
        }
        if (auto continuation = std::exchange(state->continuation, {}))
            MainThread::Post([continuation] { continuation.resume(); });
        return {};
    }
    void unhandled_exception() { state->error = std::current_exception(); }
};
}  // namespace detail

// An asynchronous operation run on the main thread. It starts at once and runs until it first waits on
// something not yet complete; its continuation then runs in the asynchronous stage of a later frame. A
// failure is kept in the task and thrown at the await; one nobody awaits goes to the log (at once after
// Forget(), else when the last handle goes).
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;

    Task() = default;

    bool IsDone() const { return state_ && state_->done; }
    bool Failed() const { return state_ && state_->done && state_->error; }
    // Detaches the task: its failure, if any, is logged when it happens.
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done && state_->error && !state_->observed) {
            state_->observed = true;
            Log::Exception(state_->error);
        }
    }

    // The result, or the failure rethrown. Only once it is done.
    T Resume() {
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
        return state_->result.Take();
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) { state_->continuation = continuation; }
    T await_resume() { return Resume(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T, typename Task<T>::promise_type> {
    Task get_return_object() { return Task(this->state); }
    template <class V>
    void return_value(V&& value) {
        this->state->result.Set(std::forward<V>(value));
    }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void, Task<void>::promise_type> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
};

// co_await DelayMs{250}: resumes after that many milliseconds of real time (0: does not wait).
struct DelayMs {
    double milliseconds;
    bool await_ready() const { return milliseconds <= 0; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const {}
};

// co_await NextFrameAsync(): resumes in the next frame.
struct NextFrameAsync {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const {}
};

}  // namespace engine
