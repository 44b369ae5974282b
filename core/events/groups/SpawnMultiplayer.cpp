/*
 * Defines the remote-player spawn events, kept apart from Spawn by namespace.
 */
#include "core/events/groups/SpawnMultiplayer.h"

namespace Jov::Events::SpawnMultiplayer {
JOV_EVENTS_SPAWNMULTIPLAYER(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::SpawnMultiplayer
