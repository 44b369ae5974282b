/*
 * Defines the events that mark the splash animation's start and end.
 */
#include "core/events/groups/Splash.h"

namespace Jov::Events::Splash {
JOV_EVENTS_SPLASH(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Splash
