#pragma once

#include "core/events/EventGroup.h"

// Error: the event canvas and event root panel of the error screens.
// 2 events in order, each with its argument types.
#define JOV_EVENTS_ERROR(EVENT) \
    EVENT(HideEventCanvas) \
    EVENT(ShowEventRootPanel)

namespace Jov::Events::Error {
JOV_EVENTS_ERROR(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Error
