#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Delegate.h"

namespace TorvenNet::Client::Core {

// A small typed hub: EventHandler<> (no argument), EventHandler<T> and EventHandler<T1, T2>.
//
// The handler list is an immutable snapshot replaced by compare-and-swap, so handlers can be added and
// removed from any thread without a lock. Raising walks one snapshot and calls the handlers in the order
// they were added (the game's named events run the last added first; these hubs do not). A handler added
// or removed during a raise applies from the next raise. A handler bound to an engine object that has been
// destroyed is passed over. Nothing is caught: a throwing handler stops the ones after it and the exception
// reaches the caller of Call.
//
// Handlers are identified by their target and function (engine::Delegate), so the same method of two
// objects counts as two handlers and a handler built anew removes the one added before.
template <class... Args>
class EventHandler {
    static_assert(sizeof...(Args) <= 2, "a hub carries at most two arguments");

public:
    using Handler = engine::Delegate<Args...>;

    EventHandler() = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Appends the handler, also when it is already there (it then runs once per entry).
    void AddEvent(Handler handler) {
        Replace([&handler](const List* current) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(handler);
            return std::shared_ptr<const List>(std::move(next));
        });
    }

    // Removes the last entry equal to the handler; nothing changes when there is none. When the last
    // handler goes, the hub holds no list at all.
    void RemoveEvent(const Handler& handler) {
        Replace([&handler](const List* current) -> std::shared_ptr<const List> {
            if (!current) return Unchanged();
            const auto found = std::find(current->rbegin(), current->rend(), handler);
            if (found == current->rend()) return Unchanged();
            if (current->size() == 1) return nullptr;
            auto next = std::make_shared<List>();
            next->reserve(current->size() - 1);
            const auto skip = std::prev(found.base());
            for (auto it = current->begin(); it != current->end(); ++it)
                if (it != skip) next->push_back(*it);
            return next;
        });
    }

    EventHandler& operator+=(Handler handler) {
        AddEvent(std::move(handler));
        return *this;
    }
    EventHandler& operator-=(const Handler& handler) {
        RemoveEvent(handler);
        return *this;
    }

    void Call(Args... args) const {
        const std::shared_ptr<const List> list = event_.load(std::memory_order_acquire);
        if (!list) return;
        for (const Handler& handler : *list) {
            if (handler.IsEmpty()) continue;
            handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    // The marker a change returns to say "leave the list as it is".
    static std::shared_ptr<const List> Unchanged() {
        static const auto marker = std::make_shared<const List>();
        return marker;
    }

    // Builds the next list from the current one and swaps it in, starting again if another thread changed
    // the list in between.
    template <class Change>
    void Replace(Change change) {
        std::shared_ptr<const List> current = event_.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<const List> next = change(current.get());
            if (next == Unchanged()) return;
            if (event_.compare_exchange_weak(current, std::move(next), std::memory_order_acq_rel,
                                             std::memory_order_acquire))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> event_;
};

}  // namespace TorvenNet::Client::Core
