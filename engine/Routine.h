#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct LifeToken;

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, Until, While, PhysicsStep, EndOfFrame, Routine, Poll };

// The bookkeeping of one running routine. Owned by the scheduler and the owning component; handles only
// observe it.
struct RoutineState {
    std::coroutine_handle<> frame;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    std::uint64_t id = 0;
    bool alive = true;
    bool running = false;
    bool stopRequested = false;

    WaitKind wait = WaitKind::None;
    std::int64_t waitBeganFrame = 0;
    std::int64_t targetFrame = 0;
    double targetTime = 0;
    std::function<bool()> condition;  // Until / While / Poll
    std::vector<std::shared_ptr<RoutineState>> waiters;  // routines awaiting this one's end
};

// Refers to a started routine; reads as not running once it has ended for any reason.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && s->alive;
    }
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }
    bool operator==(const RoutineHandle& other) const { return State() == other.State(); }

private:
    std::weak_ptr<RoutineState> state_;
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
// Resumes in the first frame whose once-per-frame test holds.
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
void BeginWait(RoutineState& state, WaitSpec spec);
// Starts `routine` on the same owner as `state` and makes `state` wait for its end. False: it ended already.
bool AwaitRoutine(RoutineState& state, const std::shared_ptr<RoutineState>& target);
std::shared_ptr<RoutineState> StartNested(RoutineState& state, Routine routine);
}  // namespace detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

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
        std::shared_ptr<RoutineState> target;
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
