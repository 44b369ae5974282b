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
// the one added last runs first. The walk reads the live list, so a handler added during a raise first runs
// in the next one, and one removed during a raise is not reached if the walk has not passed it yet. Nothing
// is caught: a throwing handler ends the raise and the exception reaches the publisher.
//
// Subscribe with `event += {this, &Component::OnEvent};` and unsubscribe with the same expression and `-=`.
template <class... Args>
class Event final : public IEvent {
    static_assert(sizeof...(Args) <= 3, "an event carries at most three arguments");

public:
    using Handler = Jov::Handler<Args...>;

    constexpr explicit Event(std::string_view name) : IEvent(name) {}

    // Inlined into the publisher: a raise is on the hot path of the game, and the rare paths are out of line.
    [[gnu::always_inline]] void Call(Args... args) {
        RaiseScope scope(*this);
        // Whether anyone would see the lines of a one-argument event is asked once per raise.
        bool logCalls = false;
        if constexpr (sizeof...(Args) == 1) logCalls = EventCallWanted();
        // The walk reads the live list; its view of the list is refreshed whenever a handler changed it.
        View view = CurrentView();
        std::size_t position = view.size;
        while (position > 0) {
            --position;
            if (view.changes != changes_) [[unlikely]] {
                if (!Refresh(view, position)) return;
            }
            const Handler& handler = *view.entries[position];
            if (handler.IsEmpty()) continue;  // also a handler whose object has been destroyed
            handler(args...);
            if (logCalls) [[unlikely]]
                WriteEventCall(handler.Describe());
        }
    }

    // Appends the handler, also when an equal one is already there (it then runs once per entry).
    Event& operator+=(Handler handler) {
        DoubleSubscriptionCheck(handler);
        subscribers_.push_back(std::make_unique<Handler>(std::move(handler)));
        ++changes_;
        return *this;
    }

    // Removes the oldest equal entry; does nothing when there is none.
    Event& operator-=(const Handler& handler) {
        const auto found = std::find_if(subscribers_.begin(), subscribers_.end(),
                                        [&handler](const auto& entry) { return *entry == handler; });
        if (found == subscribers_.end()) return *this;
        // The removed handler may be the one running (or one further out in a nested raise): keep it alive
        // until the outermost raise is over.
        if (raising_ > 0) removedDuringRaise_.push_back(std::move(*found));
        subscribers_.erase(found);
        ++changes_;
        return *this;
    }

private:
    struct View {
        const std::unique_ptr<Handler>* entries;
        std::size_t size;
        unsigned changes;
    };
    View CurrentView() const { return {subscribers_.data(), subscribers_.size(), changes_}; }

    // Takes a new view after handlers changed the list. Handlers that removed others can leave the walk beyond
    // the end: it goes on from the new last entry. False when the list is empty.
    [[gnu::noinline]] bool Refresh(View& view, std::size_t& position) const {
        view = CurrentView();
        if (position < view.size) return true;
        if (view.size == 0) return false;
        position = view.size - 1;
        return true;
    }

    // Counts the raises under way, so that removal knows when to keep a handler alive. The depth to go back
    // to is kept rather than counted down, which keeps back-to-back raises from waiting on each other.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : event_(event), outer_(event.raising_) { event_.raising_ = outer_ + 1; }
        ~RaiseScope() {
            event_.raising_ = outer_;
            if (outer_ == 0 && !event_.removedDuringRaise_.empty()) [[unlikely]]
                event_.ReleaseRemoved();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
        const int outer_;
    };

    [[gnu::noinline]] void ReleaseRemoved() { removedDuringRaise_.clear(); }

    void DoubleSubscriptionCheck(const Handler& handler) const {
        if (std::any_of(subscribers_.begin(), subscribers_.end(),
                        [&handler](const auto& entry) { return *entry == handler; }))
            ThrowSubscribeException();
    }

    // Entries are held by pointer so that a running handler stays where it is while the list changes.
    std::vector<std::unique_ptr<Handler>> subscribers_;
    std::vector<std::unique_ptr<Handler>> removedDuringRaise_;
    int raising_ = 0;
    unsigned changes_ = 0;  // counts additions and removals, so a raise sees when its view is stale
};

}  // namespace Jov
