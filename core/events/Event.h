#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/IEvent.h"
#include "engine/Delegate.h"

namespace Jov {

// A handler of an event with these argument types. Bound to an object's method it equals any handler bound
// to the same method of the same object, so a component can remove what it added by building it again.
template <class... Args>
using Handler = engine::Delegate<Args...>;

// A named event with no argument (Event<>) or one to three. Raising runs every handler at once, inside Call:
// the one added last runs first. One raise calls each entry at most once, in the order of the list as it was
// when the raise began: a handler added during a raise first runs in the next one, and one removed during a
// raise is not called if its turn has not come yet. Nothing is caught: a throwing handler ends the raise and
// the exception reaches the publisher.
//
// `event += {this, &Component::OnEvent};` adds a handler and the same expression with `-=` removes it. A
// component subscribes through an EventHooks member (core/events/EventHooks.h) added on enable and emptied on
// disable, so no handler outlives the component's time on screen.
template <class... Args>
class Event final : public IEvent {
    static_assert(sizeof...(Args) <= 3, "an event carries at most three arguments");

public:
    using Handler = Jov::Handler<Args...>;

    constexpr explicit Event(std::string_view name) : IEvent(name) {}

    // Inlined into the publisher: a raise is on the hot path of the game, and the rare paths are out of line.
    // Whether anyone would see the lines of a one-argument event is asked once per raise; when someone
    // would, the raise that writes them runs out of line, so the usual raise carries no log test per handler.
    [[gnu::always_inline]] void Call(Args... args) {
        if constexpr (sizeof...(Args) == 1)
            if (EventCallWanted()) [[unlikely]] {
                CallLogged(args...);
                return;
            }
        Raise<false>(args...);
    }

    // Appends the handler, also when an equal one is already there (it then runs once per entry).
    Event& operator+=(Handler handler) {
        DoubleSubscriptionCheck(handler);
        if (raising_ == 0) {
            entries_.push_back(Entry{std::move(handler)});
            return *this;
        }
        // A raise is walking the list, which must not move: the handler waits beside it until the outermost
        // raise is over, and a raise begun meanwhile (from inside a handler) runs it too.
        addedDuringRaise_.push_back(std::make_unique<Handler>(std::move(handler)));
        changedDuringRaise_ = true;
        return *this;
    }

    std::size_t HandlerCountOf(const engine::Object* receiver) const override {
        // A handler of a destroyed object is no listener, even when a new object now has its address.
        const auto bound = [receiver](const Handler& h) { return !h.IsEmpty() && h.ReceiverObject() == receiver; };
        std::size_t count = 0;
        for (const Entry& entry : entries_) count += !entry.removed && bound(entry.handler) ? 1 : 0;
        for (const auto& added : addedDuringRaise_) count += added && bound(*added) ? 1 : 0;
        return count;
    }

    // Removes the oldest equal entry; does nothing when there is none.
    Event& operator-=(const Handler& handler) {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&handler](const Entry& entry) { return !entry.removed && entry.handler == handler; });
        if (found != entries_.end()) {
            if (raising_ == 0) {
                entries_.erase(found);
                return *this;
            }
            // A raise is walking the list: its positions must not move, so the entry is only marked and the list
            // closed up when the outermost raise is over. The removed handler may be the one running (or one
            // further out in a nested raise), so it stays where it is until then.
            found->removed = true;
            changedDuringRaise_ = true;
            return *this;
        }
        const auto added = std::find_if(addedDuringRaise_.begin(), addedDuringRaise_.end(),
                                        [&handler](const auto& entry) { return entry && *entry == handler; });
        if (added == addedDuringRaise_.end()) return *this;
        removedDuringRaise_.push_back(std::move(*added));
        return *this;
    }

private:
    struct Entry {
        Handler handler;
        bool removed = false;  // during a raise; dropped when it ends
    };

    template <bool kLogCalls>
    [[gnu::always_inline]] void Raise(Args... args) {
        if (raising_ != 0) [[unlikely]] {
            RaiseNested<kLogCalls>(args...);
            return;
        }
        // The outermost raise: nothing was added or removed since the last one ended.
        raising_ = 1;
        try {
            Walk<kLogCalls>(args...);
        } catch (...) {
            EndRaise(0);
            throw;
        }
        EndRaise(0);
    }

    // A raise from inside a handler of this event. Handlers added during the outer raise are the newest, so they
    // run first.
    template <bool kLogCalls>
    [[gnu::noinline]] void RaiseNested(Args... args) {
        const int outer = raising_;
        raising_ = outer + 1;
        try {
            std::size_t position = addedDuringRaise_.size();
            // Their list may grow meanwhile, so each is read from it afresh; they are held by pointer, so a
            // running one stays where it is.
            while (position > 0) {
                const Handler* handler = addedDuringRaise_[--position].get();
                if (!handler || handler->IsEmpty()) continue;
                (*handler)(args...);
                if constexpr (kLogCalls) WriteEventCall(handler->Describe());
            }
            Walk<kLogCalls>(args...);
        } catch (...) {
            EndRaise(outer);
            throw;
        }
        EndRaise(outer);
    }

    // No raise moves the list or changes its length, so the entries are the list as it stood when the walk
    // began, and they stay where they are while their handlers run.
    template <bool kLogCalls>
    [[gnu::always_inline]] void Walk(Args... args) {
        const Entry* const first = entries_.data();
        const Entry* entry = first + entries_.size();
        while (entry != first) {
            --entry;
            // Removed during this raise; or bound to nothing, or its object is destroyed.
            if (entry->removed || entry->handler.IsEmpty()) continue;
            entry->handler(args...);
            if constexpr (kLogCalls) WriteEventCall(entry->handler.Describe());
        }
    }

    // The depth to go back to is kept rather than counted down, which keeps back-to-back raises from waiting
    // on each other. Once the outermost raise is over the list takes in what changed during it.
    [[gnu::always_inline]] void EndRaise(int outer) {
        raising_ = outer;
        if (outer == 0 && changedDuringRaise_) [[unlikely]]
            SettleChanges();
    }

    [[gnu::noinline]] void CallLogged(Args... args) { Raise<true>(args...); }

    // Drops the entries removed during the raises that just ended and appends those added, oldest first.
    [[gnu::noinline]] void SettleChanges() {
        changedDuringRaise_ = false;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        for (auto& added : addedDuringRaise_)
            if (added) entries_.push_back(Entry{std::move(*added)});
        addedDuringRaise_.clear();
        removedDuringRaise_.clear();
    }

    void DoubleSubscriptionCheck(const Handler& handler) const {
        if (std::any_of(entries_.begin(), entries_.end(),
                        [&handler](const Entry& entry) { return !entry.removed && entry.handler == handler; }) ||
            std::any_of(addedDuringRaise_.begin(), addedDuringRaise_.end(),
                        [&handler](const auto& entry) { return entry && *entry == handler; }))
            ThrowSubscribeException();
    }

    // Held in place: raising walks them with no indirection, and no raise moves them.
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Handler>> addedDuringRaise_;
    std::vector<std::unique_ptr<Handler>> removedDuringRaise_;
    int raising_ = 0;
    bool changedDuringRaise_ = false;
};

}  // namespace Jov
