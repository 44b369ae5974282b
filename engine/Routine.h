#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/detail/BlockPool.h"

namespace engine {

class Component;

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, Until, While, PhysicsStep, EndOfFrame, Routine, Poll };

struct RoutineState;

namespace detail {
void ReleaseRoutineState(RoutineState* state) noexcept;
}

// A counted pointer to a routine's bookkeeping. Routines live on the main thread only, so the count is a
// plain integer: starting a routine must stay cheap.
class RoutinePtr {
public:
    RoutinePtr() = default;
    RoutinePtr(std::nullptr_t) {}
    explicit RoutinePtr(RoutineState* state);
    RoutinePtr(const RoutinePtr& other) : RoutinePtr(other.state_) {}
    RoutinePtr(RoutinePtr&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    RoutinePtr& operator=(RoutinePtr other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~RoutinePtr() {
        if (state_) detail::ReleaseRoutineState(state_);
    }
    RoutineState* get() const { return state_; }
    RoutineState* operator->() const { return state_; }
    RoutineState& operator*() const { return *state_; }
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const RoutinePtr& other) const { return state_ == other.state_; }

private:
    RoutineState* state_ = nullptr;
};

// The bookkeeping of one routine. Kept by its owner component and the wait lists while it runs; a handle
// may keep it longer, reading it as ended.
struct RoutineState {
    std::coroutine_handle<> frame;
    // Cleared when the owner is freed, so a routine that outlives its owner never reaches into freed memory.
    // Holding no share of the owner's life token keeps a start free of atomic counting.
    Component* owner = nullptr;
    std::size_t ownerSlot = 0;  // position in the owner's list, for constant-time removal
    bool alive = true;
    bool running = false;
    bool stopRequested = false;

    WaitKind wait = WaitKind::None;
    std::int64_t waitBeganFrame = 0;
    std::int64_t targetFrame = 0;
    double targetTime = 0;
    std::function<bool()> condition;  // Until / While / Poll
    std::vector<RoutinePtr> waiters;  // routines awaiting this one's end
    int refs = 0;
};

inline RoutinePtr::RoutinePtr(RoutineState* state) : state_(state) {
    if (state_) ++state_->refs;
}

// Refers to a started routine; reads as not running once it has ended for any reason.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutinePtr state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && state_->alive; }
    explicit operator bool() const { return IsRunning(); }
    const RoutinePtr& State() const { return state_; }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

private:
    RoutinePtr state_;
};

// What a routine waits for. Created through the Wait:: functions and used with co_await.
struct WaitSpec {
    WaitKind kind = WaitKind::Frames;
    std::int64_t frames = 1;
    double seconds = 0;
    std::function<bool()> condition;
};

namespace Wait {
inline WaitSpec NextFrame() { return {WaitKind::Frames, 1, 0, {}}; }
inline WaitSpec Frames(int n) { return {WaitKind::Frames, n < 1 ? 1 : n, 0, {}}; }
inline WaitSpec GameSeconds(double t) { return {WaitKind::GameSeconds, 0, t, {}}; }
inline WaitSpec RealSeconds(double t) { return {WaitKind::RealSeconds, 0, t, {}}; }
// Resumes in the first frame whose once-per-frame test holds. Under g++ 12 the test captures only what needs
// no destructor (`this`, plain values) and looks the rest up when it runs: a captured Ref in a co_await's
// operand was released once too often.
inline WaitSpec Until(std::function<bool()> condition) { return {WaitKind::Until, 0, 0, std::move(condition)}; }
// Resumes in the first frame whose once-per-frame test no longer holds.
inline WaitSpec While(std::function<bool()> condition) { return {WaitKind::While, 0, 0, std::move(condition)}; }
inline WaitSpec NextPhysicsStep() { return {WaitKind::PhysicsStep, 0, 0, {}}; }
inline WaitSpec EndOfFrame() { return {WaitKind::EndOfFrame, 0, 0, {}}; }
}  // namespace Wait

// Anything a routine can poll once per frame: it is done when IsDone() says so, and Resume() gives its
// result (or rethrows its failure) at the await.
template <class A>
concept Pollable = requires(A a) {
    { a.IsDone() } -> std::convertible_to<bool>;
    a.Resume();
};

// The return type of a routine body: `Routine Drive() { co_await Wait::GameSeconds(1); }`. Nothing runs
// until a component starts it; a routine object starts once.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever starts it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
// Suspends the current routine with the given wait registered in the scheduler.
void BeginWait(RoutineState& state, WaitSpec&& spec);
// Starts `routine` on the same owner as `state` and makes `state` wait for its end. False: it ended already.
bool AwaitRoutine(RoutineState& state, const RoutinePtr& target);
RoutinePtr StartNested(RoutineState& state, Routine routine);
}  // namespace detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return detail::BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::BlockPool::Free(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
        WaitSpec spec;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) { detail::BeginWait(*h.promise().state, std::move(spec)); }
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitSpec spec) { return {std::move(spec)}; }

    struct RoutineAwaiter {
        RoutinePtr target;
        bool await_ready() const noexcept { return !target || !target->alive; }
        bool await_suspend(Handle h) { return detail::AwaitRoutine(*h.promise().state, target); }
        void await_resume() const noexcept {}
    };
    RoutineAwaiter await_transform(const RoutineHandle& handle) { return {handle.State()}; }
    // `co_await Other()` starts the nested routine on the same component and waits for its end.
    RoutineAwaiter await_transform(Routine routine) { return {detail::StartNested(*state, std::move(routine))}; }

    template <Pollable A>
    struct PollAwaiter {
        A awaited;
        bool await_ready() { return awaited.IsDone(); }
        void await_suspend(Handle h) {
            WaitSpec spec{WaitKind::Poll, 0, 0, [a = awaited]() mutable { return a.IsDone(); }};
            detail::BeginWait(*h.promise().state, std::move(spec));
        }
        decltype(auto) await_resume() { return awaited.Resume(); }
    };
    template <Pollable A>
    PollAwaiter<std::decay_t<A>> await_transform(A&& awaited) {
        return {std::forward<A>(awaited)};
    }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
