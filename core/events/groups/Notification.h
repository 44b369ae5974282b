#pragma once

#include "core/events/EventGroup.h"

// Notification: push device tokens.
// 2 events in order, each with its argument types.
#define JOV_EVENTS_NOTIFICATION(EVENT) \
    EVENT(AppleDeviceToken, const std::string&) \
    EVENT(AndroidDeviceToken, const std::string&)

namespace Jov::Events::Notification {
JOV_EVENTS_NOTIFICATION(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Notification
