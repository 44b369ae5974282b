/*
 * Holds the one definition of the achievement event that the header declares.
 */
#include "core/events/groups/Achievement.h"

namespace Jov::Events::Achievement {
JOV_EVENTS_ACHIEVEMENT(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Achievement
