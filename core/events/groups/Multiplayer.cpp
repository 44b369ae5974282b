/*
 * Defines the room events, taking names and types from the header.
 */
#include "core/events/groups/Multiplayer.h"

namespace Jov::Events::Multiplayer {
JOV_EVENTS_MULTIPLAYER(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Multiplayer
