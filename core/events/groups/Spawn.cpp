/*
 * Defines the truck, character and drop spawn events from their list.
 */
#include "core/events/groups/Spawn.h"

namespace Jov::Events::Spawn {
JOV_EVENTS_SPAWN(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Spawn
