#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/MainThread.h"
#include "engine/resources/LoadState.h"
#include "engine/resources/SceneInstance.h"

namespace engine {

// A load by key under way (see Streaming). It completes in the asynchronous stage of a later frame, never inside
// the call that started it. Tasks and routines can co_await it; the await gives the result, none on failure,
// and never throws. An empty handle reads as done and failed, so nothing waits on it for ever.
template <class T>
class LoadHandle {
public:
    using ResultType = std::conditional_t<std::is_same_v<T, SceneInstance>, SceneInstance, T*>;

    LoadHandle() = default;

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->done; }
    LoadStatus Status() const { return state_ ? state_->status : LoadStatus::Failed; }
    float Progress() const { return state_ ? state_->progress : 0.f; }

    // The asset (or copy, or scene) once succeeded; none before, on failure, and once the asset was unloaded.
    ResultType Result() const {
        const bool succeeded = state_ && state_->status == LoadStatus::Succeeded;
        if constexpr (std::is_same_v<T, SceneInstance>)
            return succeeded ? SceneInstance(state_->scene) : SceneInstance();
        else
            return succeeded ? static_cast<T*>(state_->result.get()) : nullptr;
    }

    // Runs when the load completes, or at once if it has. The callback may take the handle.
    template <class F>
    void OnDone(F callback) {
        if (IsDone()) {
            Invoke(callback, *this);
            return;
        }
        // Weak, so a handle kept in its own callback does not keep itself alive.
        std::weak_ptr<detail::LoadState> weak = state_;
        state_->callbacks.push_back([callback = std::move(callback), weak]() mutable {
            if (auto state = weak.lock()) Invoke(callback, LoadHandle(std::move(state)));
        });
    }

    // Awaiting from a routine: polled once per frame.
    ResultType Resume() const { return Result(); }
    // Awaiting from a task: the continuation is queued to the main thread when the load completes.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) const {
        state_->callbacks.push_back(
            [continuation] { MainThread::Post([continuation] { continuation.resume(); }); });
    }
    ResultType await_resume() const { return Result(); }

private:
    friend class Streaming;
    explicit LoadHandle(std::shared_ptr<detail::LoadState> state) : state_(std::move(state)) {}

    template <class F>
    static void Invoke(F& callback, const LoadHandle& handle) {
        if constexpr (std::is_invocable_v<F&, const LoadHandle&>)
            callback(handle);
        else
            callback();
    }

    std::shared_ptr<detail::LoadState> state_;
};

}  // namespace engine
