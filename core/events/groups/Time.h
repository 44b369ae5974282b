#pragma once

#include "core/events/EventGroup.h"

// Time: clock ticks, sunrise, sunset, auto-save tick.
// 8 events in order, each with its argument types.
#define JOV_EVENTS_TIME(EVENT) \
    EVENT(OnMinute) \
    EVENT(OnHour) \
    EVENT(OnDay) \
    EVENT(OnMonth) \
    EVENT(OnYear) \
    EVENT(OnSunrise) \
    EVENT(OnSunset) \
    EVENT(AutoSaveTime)

namespace Jov::Events::Time {
JOV_EVENTS_TIME(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Time
