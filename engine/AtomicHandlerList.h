#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

// A list of handlers that any thread may add to and remove from without a lock: the list is an immutable
// snapshot, and each change builds the next snapshot from the current one and swaps it in by compare-and-swap,
// starting again when another thread changed the list in between, so no change is lost.
//
// Raising walks one snapshot and calls the handlers in the order they were added; a handler added or removed
// during a raise applies from the next raise. A handler bound to an engine object that has been destroyed is
// passed over. Nothing is caught: a throwing handler stops the ones after it and the exception reaches the
// caller. Handlers are identified as engine::Delegate identifies them, so a handler built anew removes the one
// added before.
template <class... Args>
class AtomicHandlerList {
public:
    using Handler = Delegate<Args...>;
    using List = std::vector<Handler>;

    AtomicHandlerList() = default;
    AtomicHandlerList(const AtomicHandlerList&) = delete;
    AtomicHandlerList& operator=(const AtomicHandlerList&) = delete;

    // Appends the handler, also when it is already there (it then runs once per entry).
    void Add(Handler handler) {
        Replace([&handler](const List* current) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(handler);
            return std::shared_ptr<const List>(std::move(next));
        });
    }

    // Removes the last entry equal to the handler; nothing changes when there is none. When the last
    // handler goes, no list is held at all.
    void Remove(const Handler& handler) {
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

    // The handlers as they are now; null when there are none.
    std::shared_ptr<const List> Snapshot() const { return list_.load(std::memory_order_acquire); }
    std::size_t Count() const {
        const auto list = Snapshot();
        return list ? list->size() : 0;
    }
    bool Empty() const { return !Snapshot(); }

    void Call(Args... args) const {
        const std::shared_ptr<const List> list = Snapshot();
        if (!list) return;
        for (const Handler& handler : *list) {
            if (handler.IsEmpty()) continue;
            handler(args...);
        }
    }

private:
    // The marker a change returns to say "leave the list as it is".
    static std::shared_ptr<const List> Unchanged() {
        static const auto marker = std::make_shared<const List>();
        return marker;
    }

    template <class Change>
    void Replace(Change change) {
        std::shared_ptr<const List> current = list_.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<const List> next = change(current.get());
            if (next == Unchanged()) return;
            if (list_.compare_exchange_weak(current, std::move(next), std::memory_order_acq_rel,
                                            std::memory_order_acquire))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace engine
