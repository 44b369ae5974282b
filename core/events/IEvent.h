#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace Jov {

namespace detail {
// engine::Log takes a lock on every call. Where it offers a lock-free test of whether a line would reach
// anyone, the raise uses it so that a switched-off log costs nothing per handler.
template <class L>
concept LogWithActiveTest = requires {
    { L::Active() } -> std::convertible_to<bool>;
};
}  // namespace detail

// Base of every named event. The name only appears in the bus's log lines; it must outlive the event (the
// registry passes string literals).
class IEvent {
public:
    IEvent(const IEvent&) = delete;
    IEvent& operator=(const IEvent&) = delete;

    std::string_view name() const { return name_; }

protected:
    constexpr explicit IEvent(std::string_view name) : name_(name) {}
    ~IEvent() = default;

    // Writes the duplicate-subscription warning for this event. Only a warning: the handler is added anyway.
    void ThrowSubscribeException() const;

    // The line a one-argument event writes after each handler it ran.
    static void WriteEventCall(const std::string& handlerText);
    template <class L = engine::Log>
    static bool EventCallWanted() {
        if constexpr (detail::LogWithActiveTest<L>)
            return L::Active();
        else
            return true;
    }

private:
    std::string_view name_;
};

}  // namespace Jov
