/*
 * Formats the event base's two log lines and sends both out as warnings.
 */
#include "core/events/IEvent.h"

namespace Jov {

// Uses append because name_ is a string_view, which std::string's operator+ does not accept in
// C++20.
void IEvent::ThrowSubscribeException() const {
    engine::Log::Warning(std::string("Event duplicate subscription detected: ").append(name_));
}

void IEvent::WriteEventCall(const std::string& handlerText) {
    engine::Log::Warning("Event Call: " + handlerText);
}

}  // namespace Jov
