#pragma once

#include "core/events/EventGroup.h"

// Splash: splash animation start and end.
// 2 events in order, each with its argument types.
#define JOV_EVENTS_SPLASH(EVENT) \
    EVENT(StartSplashAnimation) \
    EVENT(SplashAnimationCompleted)

namespace Jov::Events::Splash {
JOV_EVENTS_SPLASH(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Splash
