#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

// A list of handlers that any thread may add to and remove from: the list is an immutable snapshot, and each
// change builds the next snapshot from the current one and swaps it in only if the list is still the one it
// started from, starting again when another thread changed the list in between, so no change is lost. The
// snapshot pointer itself is guarded by a lock held only to copy or swap it (never while a change builds its
// list, a raise calls its handlers or an old list is destroyed), so a raise costs one atomic exchange where
// an atomic shared pointer's load costs two read-modify-writes; a list without handlers is told by a plain
// load and costs none.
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
    std::shared_ptr<const List> Snapshot() const {
        const Guard guard(busy_);
        return list_;
    }
    std::size_t Count() const {
        const auto list = Snapshot();
        return list ? list->size() : 0;
    }
    bool Empty() const { return !Snapshot(); }
    // Whether there may be handlers, told without the lock: for a raiser that prepares its arguments only for
    // handlers. A change racing on another thread may or may not be seen, as a raise may or may not see it.
    bool MayHaveHandlers() const { return nonEmpty_.load(std::memory_order_acquire); }

    // A handler that takes an argument by value gets its own copy of it; one that takes a reference sees the
    // caller's.
    void Call(Passed<Args>... args) const {
        // Many lists are raised far more often than they have handlers (a component's own event, raised on
        // every step with nobody listening). A raise that races a change on another thread may see the list
        // before or after it, as it may when it takes the snapshot.
        if (!nonEmpty_.load(std::memory_order_acquire)) return;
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

    // Holds the lock for its scope. The sections it guards copy or swap one pointer, so waiting is spinning.
    class Guard {
    public:
        explicit Guard(std::atomic<bool>& busy) : busy_(busy) {
            while (busy_.exchange(true, std::memory_order_acquire))
                while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
        ~Guard() { busy_.store(false, std::memory_order_release); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::atomic<bool>& busy_;
    };

    template <class Change>
    void Replace(Change change) {
        std::shared_ptr<const List> current = Snapshot();
        for (;;) {
            std::shared_ptr<const List> next = change(current.get());
            if (next == Unchanged()) return;
            // Lists let go here are destroyed after the lock is (their handlers' closures may run any code):
            // the list left behind goes with `next`, a list seen before with `seen`.
            const std::shared_ptr<const List> seen = std::move(current);
            const Guard guard(busy_);
            if (list_ == seen) {
                list_.swap(next);
                nonEmpty_.store(list_ != nullptr, std::memory_order_release);
                return;
            }
            current = list_;
        }
    }

    std::shared_ptr<const List> list_;
    mutable std::atomic<bool> busy_{false};
    // Whether list_ holds a list, written with it under the lock and read by a raise without it.
    std::atomic<bool> nonEmpty_{false};
};

}  // namespace engine
