#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/events/Event.h"

namespace Jov {

// The handlers a component adds to the bus when enabled, kept so that its disable step removes exactly
// those entries again: a closure equals only its own copies, so it can be removed only through the copy
// kept here.
class EventHooks {
public:
    template <class... Args>
    void Add(Event<Args...>& event, Handler<Args...> handler) {
        event += handler;
        _removers.push_back([&event, handler = std::move(handler)] { event -= handler; });
    }

    // A closure that lives only as long as `owner`; it takes the event's arguments (or none of them).
    template <class... Args, class F>
    void AddLinked(const engine::Object* owner, Event<Args...>& event, F callable) {
        if constexpr (std::is_invocable_v<F&, Args...>)
            Add(event, Handler<Args...>::Linked(owner, std::move(callable)));
        else
            Add(event, Handler<Args...>::Linked(owner, [callable = std::move(callable)](Args...) { callable(); }));
    }

    // Removes every handler added since the last call.
    void RemoveAll() {
        for (auto& remove : _removers) remove();
        _removers.clear();
    }

    bool empty() const { return _removers.empty(); }

private:
    std::vector<std::function<void()>> _removers;
};

}  // namespace Jov
