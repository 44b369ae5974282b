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
        subscribers_.push_back(std::make_unique<Handler>(std::move(handler)));
        return *this;
    }

    std::size_t HandlerCountOf(const engine::Object* receiver) const override {
        return static_cast<std::size_t>(std::count_if(subscribers_.begin(), subscribers_.end(), [receiver](const auto& entry) {
            // A handler of a destroyed object is no listener, even when a new object now has its address.
            return entry && !entry->IsEmpty() && entry->ReceiverObject() == receiver;
        }));
    }

    // Removes the oldest equal entry; does nothing when there is none.
    Event& operator-=(const Handler& handler) {
        const auto found = std::find_if(subscribers_.begin(), subscribers_.end(),
                                        [&handler](const auto& entry) { return entry && *entry == handler; });
        if (found == subscribers_.end()) return *this;
        if (raising_ == 0) {
            subscribers_.erase(found);
            return *this;
        }
        // A raise is walking the list: its positions must not move, so the entry is emptied and the list closed
        // up when the outermost raise is over. The removed handler may be the one running (or one further out
        // in a nested raise), so it is kept alive until then too.
        removedDuringRaise_.push_back(std::move(*found));
        return *this;
    }

private:
    template <bool kLogCalls>
    [[gnu::always_inline]] void Raise(Args... args) {
        RaiseScope scope(*this);
        // While any raise is under way entries only ever get appended or emptied, never moved to another
        // position, so the positions below the size taken here are the list as it stood. The list's storage
        // may move when handlers add others, so each entry is read from the list afresh.
        std::size_t position = subscribers_.size();
        while (position > 0) {
            const Handler* handler = subscribers_[--position].get();
            // No entry: removed during this raise. Empty: bound to nothing, or its object is destroyed.
            if (!handler || handler->IsEmpty()) continue;
            (*handler)(args...);
            if constexpr (kLogCalls) WriteEventCall(handler->Describe());
        }
    }

    [[gnu::noinline]] void CallLogged(Args... args) { Raise<true>(args...); }

    // Counts the raises under way, so that removal knows when to leave a gap. The depth to go back to is kept
    // rather than counted down, which keeps back-to-back raises from waiting on each other.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : event_(event), outer_(event.raising_) { event_.raising_ = outer_ + 1; }
        ~RaiseScope() {
            event_.raising_ = outer_;
            if (outer_ == 0 && !event_.removedDuringRaise_.empty()) [[unlikely]]
                event_.CloseGaps();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
        const int outer_;
    };

    // Drops the entries removed during the raises that just ended.
    [[gnu::noinline]] void CloseGaps() {
        std::erase(subscribers_, nullptr);
        removedDuringRaise_.clear();
    }

    void DoubleSubscriptionCheck(const Handler& handler) const {
        if (std::any_of(subscribers_.begin(), subscribers_.end(),
                        [&handler](const auto& entry) { return entry && *entry == handler; }))
            ThrowSubscribeException();
    }

    // Entries are held by pointer so that a running handler stays where it is while the list grows.
    std::vector<std::unique_ptr<Handler>> subscribers_;
    std::vector<std::unique_ptr<Handler>> removedDuringRaise_;
    int raising_ = 0;
};

}  // namespace Jov
