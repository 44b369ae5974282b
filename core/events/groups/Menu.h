#pragma once

#include "core/events/EventGroup.h"

// Menu: map zoom-out.
// 1 events in order, each with its argument types.
#define JOV_EVENTS_MENU(EVENT) \
    EVENT(ZoomOut)

namespace Jov::Events::Menu {
JOV_EVENTS_MENU(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Menu
