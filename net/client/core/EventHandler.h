#pragma once

#include <utility>

#include "engine/AtomicHandlerList.h"
#include "engine/Delegate.h"

namespace TorvenNet::Client::Core {

// A small typed hub: EventHandler<> (no argument), EventHandler<T> and EventHandler<T1, T2>.
//
// Its handlers are an engine::AtomicHandlerList: added and removed from any thread without a lock, called
// in the order they were added (the game's named events run the last added first; these hubs do not), a
// change during a raise applying from the next raise, a handler of a destroyed engine object passed over,
// and nothing caught. Handlers are identified by their target and function (engine::Delegate), so the same
// method of two objects counts as two handlers and a handler built anew removes the one added before.
template <class... Args>
class EventHandler {
    static_assert(sizeof...(Args) <= 2, "a hub carries at most two arguments");

public:
    using Handler = engine::Delegate<Args...>;

    EventHandler() = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Appends the handler, also when it is already there (it then runs once per entry).
    void AddEvent(Handler handler) { handlers_.Add(std::move(handler)); }
    // Removes the last entry equal to the handler; nothing changes when there is none.
    void RemoveEvent(const Handler& handler) { handlers_.Remove(handler); }

    EventHandler& operator+=(Handler handler) {
        AddEvent(std::move(handler));
        return *this;
    }
    EventHandler& operator-=(const Handler& handler) {
        RemoveEvent(handler);
        return *this;
    }

    // A raise with no handlers copies nothing: arguments are handed on by reference to the handlers, which take
    // them as they declare.
    void Call(engine::Passed<Args>... args) const { handlers_.Call(args...); }
    // Whether a raise would reach anyone, for a raiser whose arguments cost something to make.
    bool HasHandlers() const { return handlers_.MayHaveHandlers(); }

private:
    engine::AtomicHandlerList<Args...> handlers_;
};

}  // namespace TorvenNet::Client::Core
