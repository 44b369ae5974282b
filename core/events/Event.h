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

    void Call(Args... args) {
        RaiseScope scope(*this);
        std::size_t position = subscribers_.size();
        while (position > 0) {
            --position;
            // A handler that removed others can leave the walk beyond the end: go on from the new last entry.
            if (position >= subscribers_.size()) {
                if (subscribers_.empty()) return;
                position = subscribers_.size() - 1;
            }
            const Handler& handler = *subscribers_[position];
            if (handler.IsEmpty()) continue;  // also a handler whose object has been destroyed
            handler(args...);
            if constexpr (sizeof...(Args) == 1) {
                if (EventCallWanted()) WriteEventCall(handler.Describe());
            }
        }
    }

    // Appends the handler, also when an equal one is already there (it then runs once per entry).
    Event& operator+=(Handler handler) {
        DoubleSubscriptionCheck(handler);
        subscribers_.push_back(std::make_unique<Handler>(std::move(handler)));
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
        return *this;
    }

private:
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : event_(event) { ++event_.raising_; }
        ~RaiseScope() {
            if (--event_.raising_ == 0) event_.removedDuringRaise_.clear();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
    };

    void DoubleSubscriptionCheck(const Handler& handler) const {
        if (std::any_of(subscribers_.begin(), subscribers_.end(),
                        [&handler](const auto& entry) { return *entry == handler; }))
            ThrowSubscribeException();
    }

    // Entries are held by pointer so that a running handler stays where it is while the list changes.
    std::vector<std::unique_ptr<Handler>> subscribers_;
    std::vector<std::unique_ptr<Handler>> removedDuringRaise_;
    int raising_ = 0;
};

}  // namespace Jov
