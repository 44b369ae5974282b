/*
 * Defines the clock events, none of which carries an argument.
 */
#include "core/events/groups/Time.h"

namespace Jov::Events::Time {
JOV_EVENTS_TIME(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Time
