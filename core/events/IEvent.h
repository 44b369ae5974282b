#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {
class Object;
}  // namespace engine

namespace Jov {

// Base of every named event. The name only appears in the bus's log lines; it must outlive the event (the
// registry passes string literals).
class IEvent {
public:
    IEvent(const IEvent&) = delete;
    IEvent& operator=(const IEvent&) = delete;

    std::string_view name() const { return name_; }
    // How many of the handlers added now are bound to that object; for checking who listens where.
    virtual std::size_t HandlerCountOf(const engine::Object* receiver) const = 0;

protected:
    constexpr explicit IEvent(std::string_view name) : name_(name) {}
    ~IEvent() = default;

    // Writes the duplicate-subscription warning for this event. Only a warning: the handler is added anyway.
    void ThrowSubscribeException() const;

    // The line a one-argument event writes after each handler it ran.
    static void WriteEventCall(const std::string& handlerText);
    // Asked once per raise without taking the log's lock, so a switched-off log costs nothing per handler.
    static bool EventCallWanted() { return engine::Log::Active(); }

private:
    std::string_view name_;
};

}  // namespace Jov
