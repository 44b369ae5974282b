#pragma once

#include "core/events/EventGroup.h"

// Achievement: an achievement reached.
// 1 events in order, each with its argument types.
#define JOV_EVENTS_ACHIEVEMENT(EVENT) \
    EVENT(Completed, Args::AchievementType)

namespace Jov::Events::Achievement {
JOV_EVENTS_ACHIEVEMENT(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Achievement
